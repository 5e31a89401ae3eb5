#include "platform/gl/gl_renderer.h"

#include "platform/gl/scene_renderer.h"
#include "platform/render/render_system.h"

namespace engine {

GlRenderer::GlRenderer() : scene_(std::make_unique<SceneRenderer>()) {
    RenderSystem::Get();  // so trails and particles step in this World before we draw them
    hook_ = World::current().AddHook(World::Phase::Render, [this] { Render(); }, kRenderOrder);
}

GlRenderer::~GlRenderer() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

void GlRenderer::Render() { scene_->Frame(effects); }
const FrameStats& GlRenderer::lastFrame() const { return scene_->stats; }
bool GlRenderer::ok() const { return scene_->error.empty(); }
const std::string& GlRenderer::error() const { return scene_->error; }

}  // namespace engine

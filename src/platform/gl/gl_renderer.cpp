#include "platform/gl/gl_renderer.h"

#include "platform/gl/scene_renderer.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_stack.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"

namespace engine {

GlRenderer::GlRenderer() : scene_(std::make_unique<SceneRenderer>()) {
    RenderSystem::Get();  // so trails and particles step in this World before we draw them
    hook_ = World::current().AddHook(World::Phase::Render, [this] { Render(); }, kRenderOrder);
}

GlRenderer::~GlRenderer() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

namespace {
// The post-processing volumes of the scene decide the fog and the depth of field. Without a stack
// (render tests that set `effects` by hand) the values stay as they are.
void EffectsFromVolumes(EffectSettings& effects) {
    PostProcessStack* stack = PostProcessStack::Find();
    if (!stack) return;
    stack->Blend();
    const auto& fogSettings = stack->GetSettings<StylizedFogSettings>();
    FogPassSettings& fog = effects.fog;
    fog.enabled = fogSettings.IsEnabledAndSupported();
    fog.mode = static_cast<int>(fogSettings.fogMode.value);
    fog.density = fogSettings.density;
    fog.start = fogSettings.start;
    fog.end = fogSettings.end;
    fog.spread = fogSettings.spread;
    fog.gradientTexture = dynamic_cast<const Texture2D*>(fogSettings.gradientTexture.value);
    fog.excludeSky = fogSettings.excludeSky;
    fog.useWSDistance = fogSettings.useWSDistance;
    const auto& dofSettings = stack->GetSettings<DepthOfFieldSettings>();
    DepthOfFieldPassSettings& dof = effects.depthOfField;
    dof.enabled = dofSettings.IsEnabledAndSupported();
    dof.focusDistance = dofSettings.focusDistance;
    dof.aperture = dofSettings.aperture;
    dof.focalLength = dofSettings.focalLength;
}
}  // namespace

void GlRenderer::Render() {
    EffectsFromVolumes(effects);
    scene_->Frame(effects);
}
const FrameStats& GlRenderer::lastFrame() const { return scene_->stats; }
void GlRenderer::SetBeforeDrawing(std::function<void()> call) { scene_->beforeDrawing = std::move(call); }
void GlRenderer::CaptureNextFrame(ProbeCapture& out) { scene_->capture = &out; }
bool GlRenderer::Prepare() { return scene_->Prepare(); }
bool GlRenderer::ok() const { return scene_->error.empty(); }
const std::string& GlRenderer::error() const { return scene_->error; }

}  // namespace engine

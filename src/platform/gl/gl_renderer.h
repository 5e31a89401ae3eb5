#pragma once
// GlRenderer: the forward OpenGL 3.3 renderer, a World service that draws at the Render phase.
//
// Each frame, for Camera::main() at Screen::width() × Screen::height():
//   1 opaque renderers (queue < 2500): every enabled MeshRenderer on a layer the camera sees,
//     submesh i with material i, lit by the first directional Light and hemisphere ambient
//     (RenderSettings ambient sky/ground colours), with vertex colours, "_Color",
//     "_EmissionColor" and "_BoostGlow"; shaders named "Unlit/…" skip the lighting;
//   2 the sky, where no opaque object was drawn: the RenderSettings skybox material's
//     "_TopColor", "_HorizonColor", "_BottomColor" (and "_Exponent") as a gradient by view
//     height, or the camera's background colour;
//   3 the stylized fog of the opaque image (skipped while RenderSettings::fog is on): by default
//     in the opaque and sky shaders themselves (FogPath::Forward), else as a full-screen pass;
//   4 transparent renderers sorted by render queue, then back to front: meshes, trails as
//     camera-facing ribbons, particles as billboards; a shader whose name contains "Tunnel"
//     reads "_Fade", "_Start", "_End", "_IsDirectional", "_ReverseDirection";
//   5 depth of field (when enabled and its blur could reach a tenth of a pixel anywhere on
//     screen), then the screen-space UI of every root Canvas.
// The frame is drawn straight into the current context's default framebuffer, or through
// offscreen colour and depth targets when a full-screen pass reads them back (lastFrame()).
// Without a main camera only the UI is drawn over a black screen.
//
// Needs a current GL 3.3 context when it is created (Window::Open gives one) and for its whole
// life: end the World before closing the window. Buffers and scratch lists are kept between frames, so a steady scene allocates nothing.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/gl/frame_settings.h"

namespace engine {

class SceneRenderer;

class GlRenderer : public WorldService {
public:
    // Hook order inside World::Phase::Render: after trails, culling groups and post-processing.
    static constexpr int kRenderOrder = 100;

    GlRenderer();
    ~GlRenderer() override;

    // The renderer of the current World (created on first use, with the Render hook).
    static GlRenderer& Get() { return World::current().Service<GlRenderer>(); }

    // Full-screen effect values for the coming frames.
    EffectSettings effects;

    // Draws one frame now (the Render hook calls this).
    void Render();
    const FrameStats& lastFrame() const;
    // Records the next frame's draws into `out` (see BareGlProbe); `out` must outlive that frame.
    void CaptureNextFrame(struct ProbeCapture& out);
    // `call` runs in every frame once the renderer knows what it will draw and in what order, just
    // before its first draw into the window (nothing else of the frame's is in the window's back
    // buffer yet, and no framebuffer of the renderer's is bound). A window that shows a frame late
    // swaps the previous one there, so the CPU's part of the frame runs beside the rasterizer's
    // finishing that one. Empty to clear.
    void SetBeforeDrawing(std::function<void()> call);
    // Builds the shaders now (they are otherwise built at the first frame); false when one fails,
    // with error() naming its file.
    bool Prepare();
    // False when a shader failed to build (the reason is logged once and kept here).
    bool ok() const;
    const std::string& error() const;

private:
    std::unique_ptr<SceneRenderer> scene_;
    World::HookId hook_ = 0;
};

}  // namespace engine

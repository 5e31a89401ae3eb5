#pragma once
// What the renderer needs beyond the scene's components: the full-screen effects' values.
// The GL renderer reads the sky and the ambient light from RenderSettings itself; the fog and
// depth-of-field values are filled each frame from the post-processing volumes by whoever owns
// them (see GlRenderer::effects).
#include "platform/math/color.h"

namespace engine {

class Texture2D;

// How the stylized fog is drawn. Both fog the opaque objects and not the transparent ones, with
// the same laws and colours.
enum class FogPath {
    // In the shaders that draw the opaque objects and the sky: no pass over the whole image and no
    // depth texture, so the picture goes straight to the window (cheapest on a CPU rasterizer).
    Forward,
    // A full-screen triangle between the opaque and the transparent objects, reading the scene
    // depth: fogs whatever the opaque shaders drew, whatever those shaders are.
    FullScreen,
};

// The stylized fog, applied between the opaque and the transparent objects.
struct FogPassSettings {
    bool enabled = false;
    int mode = 3;  // 1 linear, 2 exponential, anything else squared exponential
    float density = 0.01f;
    float start = 0;
    float end = 300;
    float spread = 0;
    const Texture2D* gradientTexture = nullptr;  // none: plain white
    bool excludeSky = true;                       // leave sky pixels unfogged
    bool useWSDistance = false;                   // true distance from the camera instead of depth
    Color tint = Color::white;
    FogPath path = FogPath::Forward;
};

struct DepthOfFieldPassSettings {
    bool enabled = false;
    float focusDistance = 10;
    float aperture = 5.6f;
    float focalLength = 50;  // mm
};

struct EffectSettings {
    FogPassSettings fog;
    DepthOfFieldPassSettings depthOfField;
    // Materials that ask for it (Material::cull) leave out faces turned away from the camera.
    // Off draws every mesh two-sided, as a reference to compare pictures against.
    bool faceCulling = true;
    // The gradient sky drawn as a mesh with its colours worked out per vertex (see SkyDome). Off
    // works it out per pixel, as a reference to compare pictures against.
    bool skyDome = true;
};

// Counters of the last frame drawn (scene and UI).
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // Draws whose colours were lit once on the CPU (see LitColourCache) instead of in the shader.
    int prelitDraws = 0;
    // True when the frame went through the offscreen colour and depth targets (depth of field or
    // the full-screen fog pass), false when it was drawn straight into the window.
    bool offscreen = false;
};

}  // namespace engine

#pragma once
// What the renderer needs beyond the scene's components: the full-screen effects' values.
// The GL renderer reads the sky and the ambient light from RenderSettings itself; the fog and
// depth-of-field values are filled each frame from the post-processing volumes by whoever owns
// them (see GlRenderer::effects).
#include "platform/math/color.h"

namespace engine {

class Texture2D;

// The stylized fog pass, drawn between the opaque and the transparent objects.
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
};

// Counters of the last frame drawn.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine

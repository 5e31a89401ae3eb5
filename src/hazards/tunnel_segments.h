#pragma once
// TunnelSegments: a tunnel mesh cut into stretches along the course, each with its own renderer.
// Only the stretches that overlap the window the tunnel material shows are drawn, and none while
// the material is faded out, so a closed tunnel costs no drawing at all. It reads the window from
// the material ("_Fade", "_Start", "_End", as the tunnel controllers write them) after they have
// written it, late in the frame.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class TunnelSegments : public engine::Behaviour {
public:
    struct Segment {
        engine::Ref<engine::Renderer> renderer;
        float startDN = 0;  // the stretch of the course it covers, normalised distance
        float endDN = 1;
    };

    engine::Material* tunnelMaterial = nullptr;
    std::vector<Segment> segments;

    TunnelSegments() { executionOrder = 100; }

    // Whether a stretch is drawn for a material showing the window between 1 - start and 1 - end.
    static bool Shows(const Segment& s, float fade, float start, float end);

    void Start() override;
    void LateUpdate() override;
};

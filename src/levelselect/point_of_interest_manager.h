#pragma once
// Markers on the map that pulse outward from a point: every live OverviewInterestPoint pops up
// (scale from nothing, bright white fading to clear) after a delay that grows with its distance
// from the origin, so a ring of pulses spreads across the map. The scene decides who pulses.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Renderer;
}

class OverviewInterestPoint : public engine::Behaviour {
public:
    // Every live point, in creation order.
    static inline engine::ClassWide<std::vector<engine::Ref<OverviewInterestPoint>>> list;

    engine::Ref<engine::GameObject> scalar;  // what grows
    engine::Ref<engine::Renderer> render;    // what fades

    // Starts a pop: no size, opaque white, shown.
    void Pulse();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class PointOfInterestManager : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<PointOfInterestManager>> main;

    // Every point pulses |point - origin| × 0.005 s from now.
    void Pulse(const engine::Vector3& origin);
    // The point lying most nearly along `forward` from `origin`; nullptr when there are none.
    OverviewInterestPoint* ClosestDot(const engine::Vector3& origin, const engine::Vector3& forward) const;
    // Stops the pulses still waiting.
    void ClearAll() { StopAllRoutines(); }

    void Awake() override;

private:
    engine::Routine PulseAfter(engine::Ref<OverviewInterestPoint> point, float delay);
};

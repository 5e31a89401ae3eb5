#pragma once
// LevelSelectScrollWrapper: the map's free camera. Dragging up and down moves this object along
// its camera spline, with momentum, rubber-banding within 3 units of either end and, past a
// margin, a hand-over to a linked wrapper (bottomLink before the start, topLink after the end).
// The virtual camera below its object is what the brain shows while the map is browsed.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Spline;
class VirtualCamera;
}  // namespace engine

class LevelSelectScrollWrapper : public engine::Behaviour {
public:
    float velocity = 0;  // distance per frame
    engine::Vector3 lastMouse{0, 0, 0};
    bool wasTouching = false;
    engine::Ref<engine::Spline> cameraSpline;
    float dist = 0;
    float dragCo = 0.95f;
    float sensitivity = 1;
    bool invert = true;
    float scrollDelay = 0;  // seconds of damped input after a hand-over
    engine::Ref<LevelSelectScrollWrapper> topLink;
    engine::Ref<LevelSelectScrollWrapper> bottomLink;

    static constexpr float kMargin = 3;

    // The virtual camera riding on this wrapper (the first one below its object), or nullptr.
    engine::VirtualCamera* cam() const;
    // Every wrapper reachable through the links from `first`, `first` included, each once.
    static std::vector<LevelSelectScrollWrapper*> Chain(LevelSelectScrollWrapper& first);
    // Of the chain, the wrapper whose object is active, or `first`.
    static LevelSelectScrollWrapper& Active(LevelSelectScrollWrapper& first);
    static void SetChainEnabled(LevelSelectScrollWrapper& first, bool enabled);
    // Moves the free camera, at rest, to where along the chain's splines (inside the margins) it
    // looks most nearly straight at `worldPoint`, activating that wrapper's object and deactivating
    // the others'. Returns it.
    static LevelSelectScrollWrapper& ResumeLookingAt(LevelSelectScrollWrapper& first, const engine::Vector3& worldPoint);

    // Puts this object on the spline at `dist`.
    void Place();
    void Update() override;

private:
    void HandOver(LevelSelectScrollWrapper& link, float linkDist, const engine::Vector3& p);
};

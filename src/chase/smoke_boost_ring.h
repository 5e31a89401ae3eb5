#pragma once
// SmokeBoostRing: a smoke ring on the course. Flying the player through it starts the chase's
// swipe wait (or its trick wait) once, with an arrow for the swipe it asks for.
#include "input/swipe_dir.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class ParticleSystem;
}
class ChasedBird;

class SmokeBoostRing : public engine::Behaviour {
public:
    float inheritSpeedPercentage = 0;  // not read
    bool isTrick = false;              // a trick wait rather than a swipe wait
    bool tutorialQuicktime = true;     // the wait runs in tutorial mode
    SwipeDir direction = SwipeDir::Omni;
    engine::Ref<engine::ParticleSystem> particlesToPlay;  // not read
    engine::Vector3 scaleOnRight{1, 1, 1};
    engine::Vector3 scaleOnLeft{1, 1, 1};
    engine::Event<> onSuccessGesture;  // not raised
    engine::Ref<ChasedBird> wildbird;  // not read
    float emitTimestamp = 0;           // not read
    engine::Ref<engine::GameObject> _directionObject;  // the arrow of a left or right ring
    engine::Ref<engine::GameObject> _nonDirectionObj;  // the marker of an Omni ring (optional)
    bool activated = false;  // the ring has fired

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once
// FlockedChaseBird: a chased bird's behaviour once the player has recruited it. The bird first
// celebrates — it joins the ring circling the player for 1.5 s — and then flies to its formation
// slot, trailing the player's recorded path: each place in the flock follows where the player was
// a tenth of a second earlier, plus up to 0.2 s of smooth random lag.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

namespace engine {
class Transform;
}
class ChasedBird;
class ChaserPlayerFlock;

class FlockedChaseBird : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> chaseBird;               // on the same object, found when waking
    engine::Ref<ChaserPlayerFlock> flockPlayerTarget;  // none until recruited
    engine::Vector3 flockFormationPosition{0, 0, 0};  // the slot offset
    int flockNumber = 0;                              // index in the flock
    bool isFlockFormation = false;                    // use the slot offset rather than followOffset
    bool isFlocked = false;
    bool _celebration = false;
    engine::Vector3 followOffset{0, 0, 0};
    float followSpeed = 0;  // eases towards 40 once recruited; not read
    float _celebrationCharge = 0;  // seconds into the celebration
    engine::Vector3 _celebrationPosition{0, 0, 0};  // not read
    engine::Ref<engine::Transform> _celebrationTarget;  // the ring; the first one below the flock when unset
    engine::Ref<engine::Transform> _flockTransform;     // the player's rig; the bird's parent in formation
    engine::Vector3 lastPosition{0, 0, 0};  // the ring's local position while celebrating
    engine::SpringVector3 positionDamper{{0, 0, 0}, 0};

    // Recruits the bird into `playerFlock`.
    void Follow(ChaserPlayerFlock& playerFlock);

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 FollowTarget() const;
    void Celebrate(float dt);
};

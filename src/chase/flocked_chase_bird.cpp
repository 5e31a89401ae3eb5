/*
 * Takes a recruited bird through two stages, with _celebration choosing the one LateUpdate runs.
 * Follow releases the bird's lane control, parents it to the ring and adds it to the flock;
 * Celebrate then draws it to the ring's centre point until its timer runs out. From then on
 * LateUpdate parents it to _flockTransform, and a spring pulls its local position towards the
 * point FollowTarget returns. Both stages write positionDamper, so the spring takes over from
 * where the celebration left the bird.
 */
#include "chase/flocked_chase_bird.h"

#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/flock_celeb_rotator.h"
#include "chase/transform_history.h"
#include "flight/flying_bird_animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void FlockedChaseBird::Awake() {
    if (!chaseBird) chaseBird = GetComponent<ChasedBird>();
}

void FlockedChaseBird::Follow(ChaserPlayerFlock& playerFlock) {
    ChasedBird* bird = chaseBird.get();
    if (bird) {
        if (ChasedBirdBehind* trail = bird->birdBehind.get()) trail->SetActive(false);
        bird->laneControl = false;
    }
    _celebrationCharge = 0;
    _celebration = true;
    _flockTransform = playerFlock.transform().parent();
    flockPlayerTarget = &playerFlock;
    if (!_celebrationTarget)
        if (auto* ring = playerFlock.GetComponentInChildren<FlockCelebRotator>()) _celebrationTarget = &ring->transform();
    if (_celebrationTarget) {
        transform().SetParent(_celebrationTarget.get(), true);
    } else {
        // Without a ring there is nothing to circle in: straight to the formation.
        engine::Debug::LogError("FlockedChaseBird '" + gameObject().name +
                                "': the player has no FlockCelebRotator below it; the bird skips its celebration");
        _celebration = false;
    }
    SetEnabled(true);
    isFlocked = true;
    followSpeed = 0;
    playerFlock.AddToFlock(*this);
    if (bird && bird->birdAnim) {
        ChaserPlayer* player = playerFlock.player.get();
        bird->birdAnim->mirroring = player ? player->BirdAnimator() : nullptr;
        bird->birdAnim->bankingPower = 0.7f;
    }
}

// Where the player was (flockNumber × 0.1 + up to 0.2) s ago, plus this bird's offset.
Vector3 FlockedChaseBird::FollowTarget() const {
    const float now = Time::time;
    // The factor 17 moves each bird to a different stretch of the noise, so neighbours do not sway
    // in step.
    const float n = Mathf::PerlinNoise(now + static_cast<float>(flockNumber) * 17, now);
    const Vector3 offset = isFlockFormation ? flockFormationPosition : followOffset;
    const ChaserPlayer* player = flockPlayerTarget->player.get();
    const TransformHistory* history = player ? player->transformHistory.get() : nullptr;
    // With no recorded path the bird aims at its bare offset in the parent's frame.
    if (!history) return offset;
    // Bird 3 with n at 0.5 looks back 0.3 + 0.1 = 0.4 s.
    const TransformHistory::Snapshot s =
        history->GetInterpolatedSnapshot(now - (static_cast<float>(flockNumber) * 0.1f + n * 0.2f));
    return s.localPosition + offset;
}

void FlockedChaseBird::LateUpdate() {
    if (!isFlocked || !flockPlayerTarget) return;
    const float dt = Time::deltaTime;
    followSpeed = Mathf::MoveTowards(followSpeed, 40, dt * 5);
    const Vector3 target = FollowTarget();
    engine::Transform& self = transform();
    // Read afresh every frame, because a change of parent changes the frame that local positions
    // are measured in; a spring still holding the old values would throw the bird aside.
    positionDamper.position = self.localPosition;

    if (_celebration) {
        Celebrate(dt);
        return;
    }
    // The damper's position was read under the old parent while the target belongs to the new one,
    // so the spring waits until the next frame.
    if (self.parent() != _flockTransform.get()) {
        self.SetParent(_flockTransform.get(), true);
        return;
    }
    // After a celebration omega climbs from 5 towards 20: the bird leaves the ring gently and then
    // holds its slot more tightly.
    positionDamper.omega = Mathf::Lerp(positionDamper.omega, 20, dt * 0.5f);
    positionDamper.Step(target, dt);
    self.localPosition = positionDamper.position;
}

void FlockedChaseBird::Celebrate(float dt) {
    engine::Transform& self = transform();
    if (!_celebrationTarget) {  // the ring went away mid-celebration
        _celebration = false;
        return;
    }
    _celebrationCharge += dt;
    if (self.parent() != _celebrationTarget.get()) {
        self.SetParent(_celebrationTarget.get(), true);
        if (ChasedBird* bird = chaseBird.get()) {
            bird->BarrelRoll(true);
            bird->Spin();
        }
        return;
    }
    // The bird drifts into the ring while it circles the player.
    self.localPosition = Vector3::Lerp(self.localPosition, Vector3{0, 0, 0}, dt);
    self.localRotation = engine::Quaternion::identity;
    positionDamper.omega = 20;
    positionDamper.position = self.localPosition;
    lastPosition = _celebrationTarget->localPosition;
    if (_celebrationCharge > 1.5f) {
        // The next LateUpdate takes the formation path.
        _celebration = false;
        positionDamper.omega = 5;
    }
}

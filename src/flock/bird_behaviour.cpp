/*
 * Each update goes from sensing to moving to turning to animating. The ray sets a wanted height,
 * the bird moves along its old forward direction plus a vertical correction, and only then turns
 * toward its target. The pose from the start of the frame is kept, because the animator is fed the
 * turn and climb measured against it. Picking a new target on arrival is left to the caller.
 */
#include "flock/bird_behaviour.h"

#include <cmath>

#include "flight/flying_bird_animator.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void BirdBehaviour::Awake() { flyingBirdAnimator = GetComponentInChildren<FlyingBirdAnimator>(); }

void BirdBehaviour::SetRandomMovementTarget(const Vector3& origin, float range) {
    const Vector3 v = engine::Random::insideUnitSphere() * range;
    // The clamp is measured from the world origin, not from the given one: from (290, 0, 0), a
    // step of 40 along x gives 330 and is pulled back to 300.
    movementTarget = Vector3::ClampMagnitude(origin + Vector3{v.x, 0, v.z}, levelBounds);
}

void BirdBehaviour::SetRandomMovementTarget(float range) { SetRandomMovementTarget(transform().position(), range); }

bool BirdBehaviour::HasReachedTarget() const {
    // Taking the bird's own height for both points leaves only horizontal distance, so flying high
    // above a target still counts as reaching it.
    const Vector3 p = transform().position();
    return Vector3::Distance(p, {movementTarget.x, p.y, movementTarget.z}) < ReachedDistance;
}

void BirdBehaviour::LookAhead(const Vector3& p0, const Vector3& f0) {
    // Ahead and down at once, not normalised: the ground a little in front of the bird.
    const Vector3 direction = Vector3{f0.x, 0, f0.z} + Vector3::down;
    // In level flight the ray slopes down at 45 degrees, so 10 units above flat ground it hits 10
    // units ahead.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(p0, direction, hit, LookAheadLength, _layerMask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        idealHeightGround = hit.point.y + _heightOffset;
        distToGround = hit.distance;
        if (auto* cube = debugCube.get()) cube->transform().SetPosition(hit.point);
    } else {
        // distToGround keeps its last value when nothing is hit.
        idealHeightGround = 2 * _heightOffset;
    }
}

void BirdBehaviour::Update() {
    const float dt = engine::Time::deltaTime;
    // Paused: nothing moves, and the rates below divide by dt.
    if (dt <= 0) return;
    engine::Transform& self = transform();
    const Vector3 f0 = self.forward();
    const Vector3 p0 = self.position();

    LookAhead(p0, f0);
    // Positive when the bird is too low. At 8 units below the wanted height it works up to a climb
    // of 5 units per second; within 3 units it aims for 1 and adapts faster, which softens the
    // approach.
    const float d = idealHeightGround - p0.y;
    const bool near = std::abs(d) < 3;
    upDownVelocity = Vector3::Lerp(upDownVelocity, Vector3::up * (Mathf::Sign(d) * (near ? 1.0f : 5.0f)),
                                   (near ? 10.0f : 5.0f) * dt);

    smoothedVelocity = Vector3::Lerp(smoothedVelocity, f0 * speed, dt * 10);
    self.SetPosition(p0 + (smoothedVelocity + upDownVelocity) * dt);

    Vector3 heading;
    if (manualHeading) {
        // Input is relative to the bird: 0.5 on x gives (1, 0, 1), a heading 45 degrees to its
        // right.
        heading = self.TransformDirection({2 * movementInput.x, 2 * movementInput.y, 1});
        if (auto* cube = debugCube2.get()) cube->transform().SetPosition(self.position() + heading);
    } else {
        heading = movementTarget - p0;
        // Flattened, so the bird never pitches toward its target; height is left to the vertical
        // correction.
        heading.y = 0;
    }

    // The spring starts from wherever the bird is turned now, keeping its velocity. Right over its
    // target the bird holds its heading rather than snapping to face world forward.
    rotSmoother.position = self.rotation();
    const Quaternion look =
        heading.sqrMagnitude() > 1e-8f ? Quaternion::LookRotation(heading, Vector3::up) : self.rotation();
    self.SetRotation(rotSmoother.Step(look, dt));

    const Vector3 position = self.position();
    if (auto* animator = flyingBirdAnimator.get()) {
        // Dividing by dt makes this degrees per second: 1 degree in 1/60 s is passed as 60.
        animator->SetBanking(Vector3::SignedAngle(f0, self.forward(), Vector3::up) / dt);
        animator->SetPitching((position.y - p0.y) / dt);
    }
    // Compares the height with a slowly trailing average: above it the blend eases toward 0,
    // otherwise toward 1.
    flapBlend = Mathf::Lerp(flapBlend, position.y > smoothedPosition.y ? 0.0f : 1.0f, dt * 5);
    if (auto* animator = flyingBirdAnimator.get()) animator->SetFlapGlideBlend(flapBlend);
    // Updated after the comparison, and by dt alone, so it trails the bird by about a second.
    smoothedPosition = Vector3::Lerp(smoothedPosition, position, dt);
}

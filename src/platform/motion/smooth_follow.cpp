/*
 * Moves a transform toward a target in world space, by springs or by exponential decay. LateUpdate
 * picks the clock and calls Step, which reads the current pose and writes the next one. The
 * springs' velocities are the only motion state kept between frames, and Snap clears them.
 */
#include "platform/motion/smooth_follow.h"

#include <cmath>

#include "platform/core/time.h"

namespace engine {

void SmoothFollow::Snap() {
    Transform* goal = target.get();
    if (!goal) return;
    Transform& self = transform();
    if (followPosition) self.SetPosition(goal->position());
    if (followRotation) self.SetRotation(goal->rotation());
    // Read back from the object, not the goal, so a channel that is not followed comes to rest at
    // its own pose.
    positionSpring_.Snap(self.position());
    rotationSpring_.Snap(self.rotation());
}

void SmoothFollow::Step(float dt) {
    Transform* goal = target.get();
    // The negated test turns away NaN as well as zero and negative time.
    if (!goal || !(dt > 0.0f)) return;
    Transform& self = transform();
    if (interpolator == Interpolator::Spring) {
        // The springs start from where the object is, so moves made by others since the last frame
        // are kept; their velocities carry over.
        if (followPosition) {
            positionSpring_.position = self.position();
            self.SetPosition(positionSpring_.Step(goal->position(), positionSpeed, dt));
        }
        if (followRotation) {
            rotationSpring_.position = self.rotation();
            self.SetRotation(rotationSpring_.Step(goal->rotation(), rotationSpeed, dt));
        }
        return;
    }
    if (followPosition) {
        // With speed 2 and dt 0.1, a is 1 - exp(-0.2), about 0.18. Two steps of 0.05 toward a
        // still goal leave the same gap.
        const float a = 1.0f - std::exp(-positionSpeed * dt);
        self.SetPosition(Vector3::LerpUnclamped(self.position(), goal->position(), a));
    }
    if (followRotation) {
        const float a = 1.0f - std::exp(-rotationSpeed * dt);
        self.SetRotation(Quaternion::SlerpUnclamped(self.rotation(), goal->rotation(), a));
    }
}

void SmoothFollow::LateUpdate() { Step(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

}  // namespace engine

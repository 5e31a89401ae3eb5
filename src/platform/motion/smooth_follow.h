#pragma once
// SmoothFollow: moves its object toward a target transform's world position and rotation with damping.
//
// Runs in LateUpdate, after the target has moved for the frame. Changing `target` mid-way glides on to
// the new one from wherever the object is. An empty target leaves the object where it is.
//   Spring:      critically damped springs (positionSpeed and rotationSpeed are their omegas): eases in
//                and out, never overshoots.
//   Exponential: closes the fraction 1 - exp(-speed x dt) of the gap every frame, at any frame rate.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/motion/spring.h"

namespace engine {

class SmoothFollow : public Behaviour {
public:
    enum class Interpolator { Spring, Exponential };

    Ref<Transform> target;
    Interpolator interpolator = Interpolator::Spring;
    bool followPosition = true;
    bool followRotation = true;
    float positionSpeed = 2.0f;
    float rotationSpeed = 2.0f;
    bool unscaledTime = false;

    // Jumps onto the target at once and stops all motion.
    void Snap();
    // One follow step over dt seconds (LateUpdate calls it with the frame time).
    void Step(float dt);

    void LateUpdate() override;

private:
    SpringVector3 positionSpring_;
    SpringQuaternion rotationSpring_;
};

}  // namespace engine

/*
 * Eases the object's forward vector from the heading stored in Start towards world up, moving it
 * along that vector every frame.
 */
#include "chase/final_celebration_fly_upwards.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Vector3;

void FinalCelebrationFlyUpwards::Start() { fwd = transform().forward(); }

void FinalCelebrationFlyUpwards::Update() {
    const float dt = engine::Time::deltaTime;
    t = Mathf::MoveTowards(t, 1, dt * 0.5f);
    // After 1 s t is 0.5 and a is 0.45.
    const float a = Mathf::SmoothStep(0, 0.9f, t);
    engine::Transform& self = transform();
    self.SetForward(Vector3::Lerp(fwd, Vector3::up, a));
    self.SetPosition(self.position() + self.forward().normalized() * speed * dt);
}

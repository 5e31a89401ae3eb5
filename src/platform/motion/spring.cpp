/*
 * Steps a quaternion spring as four independent component springs sharing the same factors, then
 * restores unit length.
 */
#include "platform/motion/spring.h"

namespace engine {

template <>
Quaternion Spring<Quaternion>::Step(const Quaternion& targetIn, float angularFrequency, float dt) {
    Quaternion target = targetIn;
    if (Quaternion::Dot(position, target) < 0.0f) target = {-target.x, -target.y, -target.z, -target.w};
    const float k = 1.0f + angularFrequency * dt;
    const float pull = angularFrequency * angularFrequency * dt;
    const float inv = 1.0f / (k * k);
    // Velocity is updated first and then moves the position. With omega 2, dt 0.5, p 1, v 0 and t
    // 0, v becomes -0.5 and p 0.75.
    auto step = [&](float& p, float& v, float t) {
        v = (v - (p - t) * pull) * inv;
        p += v * dt;
    };
    step(position.x, velocity.x, target.x);
    step(position.y, velocity.y, target.y);
    step(position.z, velocity.z, target.z);
    step(position.w, velocity.w, target.w);
    position = Quaternion::Normalize(position);
    return position;
}

}  // namespace engine

#pragma once
// Critically damped springs: a value that chases a target without overshooting it.
//
// One step toward `target` with angular frequency omega (per second; larger follows faster) over dt:
//     velocity = (velocity - (position - target) * omega^2 * dt) / (1 + omega * dt)^2
//     position += velocity * dt
// The step is implicit, so it is stable for any dt: a huge dt lands on the target. Started at rest,
// the position approaches the target monotonically.
//
// SpringQuaternion steps the four components the same way, first negating the target when its dot
// product with the position is negative (q and -q are the same rotation; this takes the short way
// round), and normalises the position after the step.
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

namespace detail {
template <class T>
struct SpringRest {
    static constexpr T value{};
};
template <>
struct SpringRest<Quaternion> {
    static constexpr Quaternion value = Quaternion::identity;
};
// No motion: zero in every component (a default Quaternion is the identity, which is not).
template <class T>
struct SpringStill {
    static constexpr T value{};
};
template <>
struct SpringStill<Quaternion> {
    static constexpr Quaternion value{0, 0, 0, 0};
};
}  // namespace detail

template <class T>
struct Spring {
    T position = detail::SpringRest<T>::value;
    T velocity = detail::SpringStill<T>::value;
    float omega = 0.0f;

    constexpr Spring() = default;
    constexpr Spring(const T& start, float angularFrequency) : position(start), omega(angularFrequency) {}

    // Steps with the spring's own omega; returns the new position.
    T Step(const T& target, float dt) { return Step(target, omega, dt); }
    T Step(const T& target, float angularFrequency, float dt) {
        const float k = 1.0f + angularFrequency * dt;
        velocity = (velocity - (position - target) * (angularFrequency * angularFrequency * dt)) / (k * k);
        position = position + velocity * dt;
        return position;
    }
    // Lands on `value` at rest.
    void Snap(const T& value) {
        position = value;
        velocity = detail::SpringStill<T>::value;
    }
};

template <>
Quaternion Spring<Quaternion>::Step(const Quaternion& target, float angularFrequency, float dt);

using SpringFloat = Spring<float>;
using SpringVector2 = Spring<Vector2>;
using SpringVector3 = Spring<Vector3>;
using SpringQuaternion = Spring<Quaternion>;

}  // namespace engine

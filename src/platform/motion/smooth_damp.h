#pragma once
// Smooth-damped values: a value with its own velocity that eases toward a target over about
// smoothTime seconds, never faster than maxSpeed, never passing the target. They wrap Mathf::SmoothDamp,
// Mathf::SmoothDampAngle, Vector2::SmoothDamp and Vector3::SmoothDamp so callers need not keep the
// velocity in a field of their own.
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

struct DampedFloat {
    float value = 0.0f;
    float velocity = 0.0f;
    float smoothTime = 0.1f;
    float maxSpeed = Mathf::Infinity;

    float Step(float target, float dt) {
        return value = Mathf::SmoothDamp(value, target, velocity, smoothTime, maxSpeed, dt);
    }
};

// An angle in degrees that takes the short way round; `value` is not wrapped into 0..360.
struct DampedAngle {
    float value = 0.0f;
    float velocity = 0.0f;
    float smoothTime = 0.1f;
    float maxSpeed = Mathf::Infinity;  // degrees per second

    float Step(float target, float dt) {
        return value = Mathf::SmoothDampAngle(value, target, velocity, smoothTime, maxSpeed, dt);
    }
};

struct DampedVector2 {
    Vector2 value = Vector2::zero;
    Vector2 velocity = Vector2::zero;
    float smoothTime = 0.1f;
    float maxSpeed = Mathf::Infinity;  // along the path, not per axis

    Vector2 Step(const Vector2& target, float dt) {
        return value = Vector2::SmoothDamp(value, target, velocity, smoothTime, maxSpeed, dt);
    }
};

struct DampedVector3 {
    Vector3 value = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    float smoothTime = 0.1f;
    float maxSpeed = Mathf::Infinity;  // along the path, not per axis

    Vector3 Step(const Vector3& target, float dt) {
        return value = Vector3::SmoothDamp(value, target, velocity, smoothTime, maxSpeed, dt);
    }
};

// Euler angles (degrees), each damped as an angle; rotation() is Quaternion::Euler of the result.
struct DampedEuler {
    Vector3 value = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    float smoothTime = 0.1f;
    float maxSpeed = Mathf::Infinity;  // degrees per second, per axis

    Vector3 Step(const Vector3& targetDegrees, float dt) {
        for (int i = 0; i < 3; ++i)
            value[i] = Mathf::SmoothDampAngle(value[i], targetDegrees[i], velocity[i], smoothTime, maxSpeed, dt);
        return value;
    }
    Quaternion rotation() const { return Quaternion::Euler(value); }
};

}  // namespace engine

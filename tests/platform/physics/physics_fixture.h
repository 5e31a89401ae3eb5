#pragma once
// Small helpers for the physics tests: place a collider on a new object in one line.
#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/physics_all.h"
#include "support/test_world.h"

namespace physics_test {

using namespace engine;

// A new object at `position` (and rotation / scale) carrying a collider of type T built from args.
template <class T, class... Args>
T* Place(const std::string& name, const Vector3& position, Args&&... args) {
    auto* go = GameObject::Create(name);
    go->transform().localPosition = position;
    return go->AddComponent<T>(std::forward<Args>(args)...);
}

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace physics_test

/*
 * Builds the brain, virtual cameras and targets that the camera tests put into a world, and
 * compares vectors with a tolerance. The builders return raw pointers to objects the world keeps,
 * so callers make their TestWorld first and do not delete the results.
 */
#pragma once
// Small builders shared by the camera tests.
#include <string>

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"

namespace camtest {

inline engine::CameraBrain* MakeBrain(const std::string& name = "Main Camera") {
    auto* go = engine::GameObject::Create(name);
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>();
    return go->AddComponent<engine::CameraBrain>();
}

inline engine::VirtualCamera* MakeVcam(const std::string& name, int priority, const engine::Vector3& position,
                                       const engine::Vector3& euler = {0, 0, 0}) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
    auto* v = go->AddComponent<engine::VirtualCamera>();
    v->priority = priority;
    return v;
}

// Returns the transform because follow and lookAt take one; its gameObject() leads back to the
// object.
inline engine::Transform* MakeTarget(const engine::Vector3& position, const std::string& name = "target") {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition(position);
    return &go->transform();
}

// Compares per axis with non-fatal checks, so one failure shows which axes are off.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace camtest

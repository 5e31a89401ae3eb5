/*
 * Puts together small scenes from engine objects. Each helper creates a game object, places it
 * through its transform, attaches the components it needs and returns the one a test is likely to
 * change afterwards. Callers drop the returned pointer when the defaults will do.
 */
#pragma once
// Small scenes for render tests and the frame benchmark.
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"

namespace testkit {

// The main camera at `position`, looking along +z.
inline engine::Camera* MakeMainCamera(engine::Vector3 position = {0, 0, 0}, float far = 1000) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(position);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->farClipPlane = far;
    cam->backgroundColor = engine::Color::black;
    return cam;
}

inline engine::Light* MakeSun() {
    auto* go = engine::GameObject::Create("Sun");
    // The 50 degree pitch tips the light's forward axis downwards and the -30 degree yaw swings it
    // towards -x, so the upper right of an object is its bright side.
    go->transform().SetRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* l = go->AddComponent<engine::Light>();
    l->type = engine::LightType::Directional;
    return l;
}

// A primitive with its own material of `shader` in `color`.
inline engine::MeshRenderer* MakeShape(engine::PrimitiveType type, engine::Vector3 position, engine::Vector3 scale,
                                       engine::Color color, const char* shader = "Unlit/Color") {
    auto* go = engine::GameObject::Create("Shape");
    go->transform().SetPosition(position);
    go->transform().localScale = scale;
    go->AddComponent<engine::MeshFilter>(engine::PrimitiveMesh(type));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // The material is made here, per call, so recolouring one shape leaves the others alone.
    auto* m = engine::Material::Create("shape", engine::Shader::Find(shader));
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return r;
}

}  // namespace testkit

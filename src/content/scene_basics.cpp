/*
 * Creates objects that scenes share: a loader that is given the host prefab, and a tagged camera
 * aimed at a point.
 */
#include "content/scene_basics.h"

#include "content/content.h"
#include "framework/zorlan_singletons.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"

namespace content {

void AddSceneBasics() {
    auto* loader = engine::GameObject::Create("SingletonLoader")->AddComponent<ZorlanSingletonLoader>();
    loader->singleton = engine::World::current().assets().Find<engine::Prefab>(kHostPrefab);
}

engine::GameObject* AddMainCamera(engine::Vector3 position, engine::Vector3 lookAt) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>();
    go->transform().localPosition = position;
    // Comes after the position is set, because the direction to the point depends on where the
    // camera stands.
    go->transform().LookAt(lookAt);
    return go;
}

}  // namespace content

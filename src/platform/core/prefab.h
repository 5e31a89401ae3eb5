#pragma once
// Templates ("prefabs"): builder functions that make an object tree. Instantiate calls the
// builder with waking held back, places the root, then wakes the whole tree (Awake, OnEnable)
// before it returns.
#include <functional>

#include "platform/core/asset.h"
#include "platform/core/game_object.h"

namespace engine {

struct Prefab : Asset {
    Prefab() = default;
    Prefab(std::string prefabName, std::function<void(GameObject& root)> builder) : build(std::move(builder)) {
        name = std::move(prefabName);
    }
    std::function<void(GameObject& root)> build;
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* root = Instantiate(prefab, parent);
    return root ? root->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    GameObject* root = Instantiate(prefab, position, rotation, parent);
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine

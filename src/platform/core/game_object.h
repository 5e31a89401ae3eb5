#pragma once
// GameObject: a named node with a Transform and components, owned by its scene's World.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an empty object: in the scene being built if there is one, else the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string tag = "Untagged";
    int layer = 0;  // 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes components that have never woken and runs OnEnable; deactivation runs
    // OnDisable and stops the routines of every behaviour below.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene scene() const { return Scene{sceneHandle_}; }
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Destroy() was called and the object goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Adds a component. On an active object outside a build it wakes (Awake, OnEnable) before
    // returning. Adding a Transform subtype (RectTransform) replaces the object's Transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->exactType_ = TypeKeyOf<T>();
        raw->classIndex_ = ClassIndexOf<T>();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(owned));
        } else {
            Attach(std::move(owned));
        }
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // `c` as a T, or nullptr, without a cast search on the lookups read every frame. A final
    // class is told by its exact type (one pointer compare). For a base class the answer depends
    // only on c's class, so the cast is made once per class and read back from a table after.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return c->isExactly<T>() ? static_cast<T*>(c) : nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            std::vector<uint8_t>& known = IsATable<T>();
            const uint32_t k = c->classIndex();
            if (k < known.size() && known[k]) return known[k] == kIsA ? static_cast<T*>(c) : nullptr;
            T* t = dynamic_cast<T*>(c);
            if (k) {
                if (known.size() <= k) known.resize(k + 1, 0);
                known[k] = t ? kIsA : kIsNot;
            }
            return t;
        } else {
            return dynamic_cast<T*>(c);  // an interface: no table
        }
    }
    // Depth-first from this object; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy_) continue;
            if (T* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Searches of the loaded scenes; inactive objects are skipped.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Delivers a trigger contact to every behaviour of this object (disabled ones too, so that a
    // contact can enable them), as the physics step does.
    void SendTriggerEnter(Collider& other);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, int sceneHandle);

    // By class index: 0 not known yet, else whether that class is a T. Per thread, as the cast is.
    static constexpr uint8_t kIsA = 1, kIsNot = 2;
    template <class T>
    static std::vector<uint8_t>& IsATable() {
        thread_local std::vector<uint8_t> known;
        return known;
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (T* t = As<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(int sceneHandle);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool deleting_ = false;
    int sceneHandle_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

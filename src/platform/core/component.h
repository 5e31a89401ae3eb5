#pragma once
// Component: a piece of a GameObject. Behaviour: a component with `enabled` and the engine's moments.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/type_key.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the same calls on the component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The component's own class (the one AddComponent made), without a cast or a name compare.
    template <class T>
    bool isExactly() const {
        return exactType_ == TypeKeyOf<T>();
    }
    // ClassIndexOf that class.
    uint32_t classIndex() const { return classIndex_; }

    // Lower runs first in every moment; within one order the creation order holds. Set it in the
    // constructor: it is read when the component joins the world.
    int executionOrder = 0;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;  // the owner; always outlives the component
    TypeKey exactType_ = nullptr;       // set by the GameObject as it makes the component
    uint32_t classIndex_ = 0;           // likewise
    bool awoken_ = false;
    bool destroyPending_ = false;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Calls OnEnable/OnDisable when the change takes effect on an active object.
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The moments. Override the ones the component needs. (The base versions of the per-frame
    // moments note that they were not overridden, so the loop skips them from then on.)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skipMoments_ |= kSkipFixedUpdate; }
    virtual void Update() { skipMoments_ |= kSkipUpdate; }
    virtual void LateUpdate() { skipMoments_ |= kSkipLateUpdate; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Routines owned by this behaviour (see routine.h).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls `fn` after `seconds` of scaled (or unscaled) time. Survives deactivation, not destruction.
    RoutineHandle Invoke(std::function<void()> fn, float seconds, bool unscaled = false);
    void CancelInvoke();

    bool started() const { return started_; }

    static constexpr uint8_t kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4;

private:
    friend class World;
    friend class GameObject;
    uint8_t skipMoments_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool inWorldList_ = false;
    std::vector<RoutineHandle> invokes_;
};

}  // namespace engine

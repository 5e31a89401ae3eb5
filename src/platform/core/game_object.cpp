/*
 * Builds objects around a Transform, attaches components to them, spreads active state down the
 * hierarchy, and starts delayed work for behaviours. Objects own their components, while the
 * current World creates the objects, is told of each attachment or change of state, and runs the
 * routines. An object counts as active only if its own flag and its parent's combined state are
 * both on; the combined result is cached, so it has to be refreshed from the parent downwards.
 */
#include "platform/core/game_object.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

// The Transform is wired by hand, with the type key and class index that AddComponent would set,
// and without telling the World. It goes into components_[0], the slot ReplaceTransform later
// overwrites.
GameObject::GameObject(std::string objectName, int sceneHandle) : sceneHandle_(sceneHandle) {
    name = std::move(objectName);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->exactType_ = TypeKeyOf<Transform>();
    t->classIndex_ = ClassIndexOf<Transform>();
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::current().CreateObject(std::move(name), parent);
}

// The component is owned and linked to its object before the World hears of it, so code run from
// that notification can already reach the object and find the component there.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::current().OnComponentAttached(raw);
}

// Moves pose, parent and children to the new Transform and redirects the links that pointed at the
// old one. The last assignment destroys the old Transform, so everything read through `old` must
// come before it, and pointers to it kept elsewhere dangle afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->gameObject_ = this;
    replacement->awoken_ = true;
    replacement->localPosition = old.localPosition;
    replacement->localRotation = old.localRotation;
    replacement->localScale = old.localScale;
    replacement->parent_ = old.parent_;
    replacement->children_ = std::move(old.children_);
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    // The parent's entry is overwritten in place, so the object keeps its position among its
    // siblings.
    if (old.parent_)
        for (auto& sibling : old.parent_->children_)
            if (sibling == &old) sibling = replacement.get();
    transform_ = replacement.get();
    components_[0] = std::move(replacement);
}

// The object's own flag is stored even under an inactive parent. Nothing else changes then, but
// the flag takes effect once the parent becomes active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Stops where the combined state stays the same: when a parent goes inactive, a child that was
// already switched off is not notified and its subtree is not visited. The new state is stored
// before descending because the children read it from their parent.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World::current().OnActiveChanged(*this, now);
    // Indexed, with the list and its size fetched anew each step, because callbacks run by the
    // change may add or remove children and would invalidate iterators.
    for (size_t i = 0; i < transform_->children().size(); ++i) transform_->children()[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(int sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (Transform* child : transform_->children()) child->gameObject().SetSceneRecursive(sceneHandle);
}

GameObject* GameObject::Find(std::string_view objectName) {
    GameObject* found = nullptr;
    World::current().ForEachObject([&](const GameObject& go) {
        // The visit carries on after a match, so the test of `found` is what keeps the first one.
        if (!found && go.activeInHierarchy_ && !go.destroyPending_ && go.name == objectName) found = const_cast<GameObject*>(&go);
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    GameObject* found = nullptr;
    World::current().ForEachObject([&](const GameObject& go) {
        if (!found && go.activeInHierarchy_ && !go.destroyPending_ && go.tag == wanted) found = const_cast<GameObject*>(&go);
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view wanted) {
    std::vector<GameObject*> out;
    World::current().ForEachObject([&](const GameObject& go) {
        if (go.activeInHierarchy_ && !go.destroyPending_ && go.tag == wanted) out.push_back(const_cast<GameObject*>(&go));
    });
    return out;
}

// The loop is by index because a handler may add components and reallocate the vector. A handler
// that throws a std::exception is logged, and the remaining behaviours still get the contact.
void GameObject::SendTriggerEnter(Collider& other) {
    if (!activeInHierarchy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b || !b->awoken_) continue;
        try {
            b->OnTriggerEnter(other);
        } catch (const std::exception& e) {
            Debug::LogError(b->TypeName() + " on '" + name + "' OnTriggerEnter: " + e.what());
        }
    }
}

// ---------------------------------------------------------------- Component / Behaviour

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World::current().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because '" + gameObject().name + "' is inactive");
        return {};
    }
    return World::current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) World::current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { World::current().routines().StopAllOf(this, false); }

namespace {
// The parameters are taken by value so that they live in the coroutine frame; a reference to the
// caller's function could dangle by the time the wait ends.
Routine DelayedCall(std::function<void()> fn, float seconds, bool unscaled) {
    if (unscaled) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    fn();
}
}  // namespace

// Unlike StartRoutine, this does not require the object to be active. Handles of finished calls
// are dropped on each new call, so invokes_ does not grow with every call ever made.
RoutineHandle Behaviour::Invoke(std::function<void()> fn, float seconds, bool unscaled) {
    auto handle = World::current().routines().Start(this, DelayedCall(std::move(fn), seconds, unscaled), false);
    std::erase_if(invokes_, [](RoutineHandle h) { return !World::current().routines().IsRunning(h); });
    invokes_.push_back(handle);
    return handle;
}

// Stops only what Invoke started; routines from StartRoutine are not in this list. It may include
// calls that have already finished, since they are pruned only in Invoke.
void Behaviour::CancelInvoke() {
    for (auto h : invokes_) World::current().routines().Stop(h);
    invokes_.clear();
}

}  // namespace engine

/*
 * Keeps tweens in two id-ordered lists and advances them once per World Tweens phase. New records
 * wait in pending_ until Step moves them to active_, where each goes through its delay, Begin,
 * repeated Apply and completion. Cancelling only sets a done flag and Step alone erases records,
 * so the reference the loop holds into active_ stays valid while driver and completion callbacks
 * run.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

namespace {

TweenRunner::Record* FindIn(std::vector<TweenRunner::Record>& list, uint64_t id) {
    // The binary search relies on ascending ids: Step appends pending_ behind active_, and erasing
    // keeps the order. A done record counts as not found even before it is erased.
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const TweenRunner::Record& r, uint64_t v) { return r.id < v; });
    return it != list.end() && it->id == id && !it->done ? &*it : nullptr;
}

bool Gone(const TweenRunner::Record& r) { return r.owned && !r.owner.get(); }

// A driver may run game code (a value tween's callback); an error there ends that tween only.
template <class F>
bool Guarded(uint64_t id, const char* what, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        Debug::LogError("tween " + std::to_string(id) + " " + what + ": " + e.what());
    } catch (...) {
        Debug::LogError("tween " + std::to_string(id) + " " + what + ": unknown error");
    }
    return false;
}

}  // namespace

TweenRunner::TweenRunner() {
    hook_ = World::current().AddHook(World::Phase::Tweens, [this] { Step(); });
}

TweenRunner::~TweenRunner() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

uint64_t TweenRunner::Add(std::unique_ptr<TweenDriver> driver, Object* owner, float duration) {
    Record r;
    r.id = ++lastId_;
    r.driver = std::move(driver);
    // The Ref reads null both for no owner and for a destroyed one; owned tells the two apart in
    // Gone.
    r.owned = owner != nullptr;
    r.owner = owner;
    // An owner that is neither a GameObject nor a Component leaves object empty, so Cancel(object)
    // and IsTweening(object) cannot match this tween.
    if (auto* go = dynamic_cast<GameObject*>(owner)) {
        r.object = go;
    } else if (auto* c = dynamic_cast<Component*>(owner)) {
        r.object = &c->gameObject();
    }
    r.duration = std::max(0.f, duration);
    pending_.push_back(std::move(r));
    return lastId_;
}

// The result points into a vector: don't hold it across an Add or a Step, which may move the
// records.
TweenRunner::Record* TweenRunner::Find(uint64_t id) {
    if (id == 0) return nullptr;
    if (Record* r = FindIn(active_, id)) return Gone(*r) ? nullptr : r;
    if (Record* r = FindIn(pending_, id)) return Gone(*r) ? nullptr : r;
    return nullptr;
}

void TweenRunner::Cancel(uint64_t id) {
    if (Record* r = Find(id)) r->done = true;
}

void TweenRunner::Cancel(const GameObject* object) {
    if (!object) return;
    for (auto* list : {&active_, &pending_})
        for (Record& r : *list)
            if (r.object.get() == object) r.done = true;
}

void TweenRunner::CancelAll() {
    for (auto* list : {&active_, &pending_})
        for (Record& r : *list) r.done = true;
}

bool TweenRunner::IsTweening(const GameObject* object) const {
    if (!object) return false;
    for (auto* list : {&active_, &pending_})
        for (const Record& r : *list)
            if (!r.done && !Gone(r) && r.object.get() == object) return true;
    return false;
}

size_t TweenRunner::activeCount() const {
    size_t n = 0;
    for (auto* list : {&active_, &pending_})
        for (const Record& r : *list) n += !r.done && !Gone(r);
    return n;
}

void TweenRunner::Step() {
    std::erase_if(active_, [](const Record& r) { return r.done; });
    for (Record& r : pending_) active_.push_back(std::move(r));
    pending_.clear();

    // Callbacks may add tweens (into pending_) or cancel any (a flag): active_ holds still.
    for (size_t i = 0; i < active_.size(); ++i) {
        Record& r = active_[i];
        if (r.done) continue;
        if (Gone(r)) {
            r.done = true;
            continue;
        }
        float dt = r.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (r.delay > 0) {
            // With a delay of 0.05 and frames of 0.03, the first step leaves 0.02 and waits; the
            // second reaches -0.01, so the tween begins with 0.01 already elapsed instead of
            // losing that time.
            r.delay -= dt;
            if (r.delay > 0) continue;
            dt = -r.delay;  // the part of this frame after the delay ran out
            r.delay = 0;
        }
        if (!r.started) {
            r.started = true;
            if (!Guarded(r.id, "start", [&] { return r.driver->Begin(); })) {
                r.done = true;
                continue;
            }
        }
        r.elapsed += dt;
        const float t = r.duration > 0 ? std::min(r.elapsed / r.duration, 1.f) : 1.f;
        if (!Guarded(r.id, "update", [&] { return r.driver->Apply(Evaluate(r.ease, t)); })) {
            r.done = true;
            continue;
        }
        if (t < 1 || r.done) continue;  // r.done: the update cancelled its own tween
        // Marked done before the completion runs, so Find no longer returns this tween inside its
        // own callback.
        r.done = true;
        if (auto fn = std::move(r.onComplete)) Guarded(r.id, "completion", [&] { fn(); return true; });
    }
    std::erase_if(active_, [](const Record& r) { return r.done; });
}

}  // namespace engine

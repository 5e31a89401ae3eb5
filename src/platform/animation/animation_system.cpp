#include "platform/animation/animation_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
bool Contains(const std::vector<T*>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
// Runs one component's step; an error in it (a signal listener's empty Ref) is logged and the
// others still run.
template <class F>
void Guarded(const Component& c, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogError(c.TypeName() + " on '" + c.gameObject().name + "': " + e.what());
    }
}
}  // namespace

// After the tweens (order 0) of the same phase.
AnimationSystem::AnimationSystem() { World::current().AddHook(World::Phase::Tweens, [this] { Step(); }, 100); }

AnimationSystem& AnimationSystem::Get() { return World::current().Service<AnimationSystem>(); }
AnimationSystem* AnimationSystem::Find() {
    World* world = World::currentOrNull();
    return world ? world->FindService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) { AddOnce(animators_, animator); }
void AnimationSystem::Remove(Animator* animator) { std::erase(animators_, animator); }
void AnimationSystem::Add(TimelinePlayer* player) { AddOnce(players_, player); }
void AnimationSystem::Remove(TimelinePlayer* player) { std::erase(players_, player); }

void AnimationSystem::Step() {
    for (Animator* a : animators_) {
        const float dt = a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        Guarded(*a, [&] { a->Advance(dt); });
    }
    // Timeline tracks and signals run game code, which may enable, disable or destroy players.
    const std::vector<TimelinePlayer*> players = players_;
    for (TimelinePlayer* p : players) {
        if (!Contains(players_, p)) continue;
        Guarded(*p, [&] { p->Tick(); });
    }
}

}  // namespace engine

#pragma once
// AnimationSystem: the World service that advances animators and timeline players once a frame,
// in the animation step (World::Phase::Tweens, after the tweens): after Update and the routines,
// before LateUpdate, so that posing code in LateUpdate sees this frame's states.
#include <vector>

#include "platform/core/world.h"

namespace engine {

class Animator;
class TimelinePlayer;

class AnimationSystem : public WorldService {
public:
    AnimationSystem();

    static AnimationSystem& Get();
    // The current World's system, or nullptr when it has none (or there is no World).
    static AnimationSystem* Find();

    // Raw pointers: each component adds itself in OnEnable and removes itself in OnDisable and in
    // its destructor, so none dangles.
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(TimelinePlayer* player);
    void Remove(TimelinePlayer* player);
    size_t animatorCount() const { return animators_.size(); }

    // One animation step (the hook calls it).
    void Step();

private:
    std::vector<Animator*> animators_;
    std::vector<TimelinePlayer*> players_;
};

}  // namespace engine

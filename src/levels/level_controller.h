#pragma once
// LevelController: counts the AI birds picked up in a free-flight scene; the 11th restarts it.
#include <cstdint>
#include <vector>

#include "flock/ai_bird.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class LevelController : public engine::Behaviour {
public:
    // The first live one; a second destroys its own object.
    static inline engine::ClassWide<engine::Ref<LevelController>> current;

    int32_t flockNeeded = 10;  // the goal the flock counter shows
    int32_t flockCount = 0;
    std::vector<engine::Ref<AIBird>> flock;  // the picked-up birds

    void BirdPickup(AIBird& bird);
    // Reloads the active scene at once, without a fade or the scene loader.
    void LevelFinish();

    void Awake() override;
};

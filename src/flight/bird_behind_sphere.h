#pragma once
// BirdBehindSphere: one drafting marker dropped along a chased bird's contrail. Every enabled
// marker is in the class-wide `list`, which the player walks to find what it can draft behind.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class ChasedBirdBehind;

class BirdBehindSphere : public engine::Behaviour {
public:
    // Enabled markers, in the order they were enabled.
    static inline engine::ClassWide<std::vector<engine::Ref<BirdBehindSphere>>> list{};

    engine::Ref<ChasedBirdBehind> bird;  // the trail this marker belongs to
    bool isRoll = false;

    void SetIsRoll(bool roll) { isRoll = roll; }

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// LevelSelectController: the level map. For now only its class-wide flag: set by the
// level-complete panel so that the map's next visit animates on to the next level.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

class LevelSelectController : public engine::Behaviour {
public:
    static inline engine::ClassWide<bool> animateToNext{false};
};

#pragma once
// LevelIntroductionCameras: marks the object holding the map's level cameras; the last one created
// is `main`.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class LevelIntroductionCameras : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<LevelIntroductionCameras>> main;
    void Awake() override { main = this; }
};

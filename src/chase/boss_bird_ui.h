#pragma once
#include "platform/core/behaviour.h"

// BossBirdUI: the boss bird's name panel.
class BossBirdUI : public engine::Behaviour {
public:
    void Clear() {}
};

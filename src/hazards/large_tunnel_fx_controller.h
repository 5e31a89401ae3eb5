#pragma once
// LargeTunnelFXController: the tunnel effect around the player while a speed boost runs.
// Only what the player calls so far: the fade-out target when a boost ends. The material, the fade
// itself and the fade-in come with the tunnel effects.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class LargeTunnelFXController : public engine::Behaviour {
public:
    // The last controller created.
    static inline engine::ClassWide<engine::Ref<LargeTunnelFXController>> _instance;

    float _alphaTarget_Large = 0;
    bool _transition_Large = false;

    void FadeOutLarge() {
        _alphaTarget_Large = 0;
        _transition_Large = true;
    }

    void Awake() override { _instance = this; }
};

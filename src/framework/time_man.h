#pragma once
// TimeMan: four time-scale factors (pause, chase slow motion, boost anticipation, tutorial
// freeze) multiplied into the engine's time scale once per frame, after every other LateUpdate.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

class TimeMan : public engine::Behaviour {
public:
    static inline engine::ClassWide<float> pauseTimescale{1.f};
    static inline engine::ClassWide<float> gameTimescale{1.f};
    static inline engine::ClassWide<float> onboardingTimescale{1.f};
    static inline engine::ClassWide<float> anticipationTimescale{1.f};

    TimeMan() { executionOrder = 10000; }

    // All factors to 1, and the engine's time scale to 1 at once.
    static void ResetAllTimeScales();
    // Unscaled frame time x pause x game x anticipation (not the tutorial freeze).
    static float playerDeltaTime();
    static bool isPaused();

    void LateUpdate() override;
};

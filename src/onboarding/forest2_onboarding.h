#pragma once
// Forest2Onboarding: the swipe lesson again, for a player who has missed two tunnels.
#include <cstdint>

#include "onboarding/onboarding_script.h"

namespace engine {
class Animator;
class Image;
}
class ChaseWildBird;
class OnboardingCursor;

class Forest2Onboarding : public OnboardingScript {
public:
    engine::Ref<engine::Animator> pt1animation;
    engine::Ref<OnboardingCursor> onboardingCursor;
    engine::Ref<ChaseWildBird> firstBird;
    engine::Ref<engine::Image> leftArrow, rightArrow;
    float timeWarpSpeed = 1;
    int32_t missCharge = 0;  // tunnels missed since the last lesson

    void Start() override;
    void Update() override;

private:
    engine::Routine Script();
};

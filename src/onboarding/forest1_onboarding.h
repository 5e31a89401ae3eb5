#pragma once
// Forest1Onboarding: the first level's lessons in turn — steer with the thumb, draft in a contrail,
// swipe in the roll zone — and the swipe lesson again after every missed tunnel. It eases the
// onboarding time scale toward what the current step wants, so holding back slows the world.
#include "onboarding/onboarding_script.h"

namespace engine {
class Animator;
class Image;
}
class ChaseWildBird;
class OnboardingCursor;

class Forest1Onboarding : public OnboardingScript {
public:
    engine::Ref<engine::Animator> pt1animation;  // the drag hint on panel 1
    engine::Ref<OnboardingCursor> onboardingCursor;
    engine::Ref<ChaseWildBird> firstBird;  // the drafting lesson waits for it to appear
    engine::Ref<engine::Image> leftArrow, rightArrow;

    void Start() override;
    void Update() override;

private:
    engine::Routine Script();
    engine::Routine ThumbLesson();
    engine::Routine DraftingLesson();
};

#pragma once
// CreditsScroller: rolls the credits upward in game time; once they reach finishPosition it waits
// a second and goes back to the splash scene, which boots into the title. A click, a tap, Space,
// Return or Escape (the gamepad's south and east buttons) skips the rest of the roll.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

class CreditsScroller : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> scrollWrapper;
    // Units per second upward.
    float scrollSpeed = 10;
    // The anchored height at which the roll ends.
    float finishPosition = 5000;
    bool finished = false;

    void Update() override;
    // Leaves the credits at once.
    void Skip();

    static bool SkipPressed();

private:
    engine::Routine FinishRoutine();
};

#pragma once
// CutsceneSkip: lets the player leave a cutscene early. A skip press (see skip_input) after the
// first half second goes on to the scene's next level, as the pause menu's skip button does; the
// half second keeps the press that started the scene from skipping it.
#include "platform/core/behaviour.h"

class CutsceneSkip : public engine::Behaviour {
public:
    float ignoreFirstSeconds = 0.5f;  // unscaled
    bool skipped = false;

    void Update() override;

private:
    float shownFor_ = 0;
};

/*
 * Polls the chase player every frame instead of waiting for events, and turns its wait flags into
 * text, arrows and the group's alpha. After Start, showing_ limits alpha writes to the frames
 * where the wait begins or ends.
 */
#include "chase/wait_prompt.h"

#include "chase/chaser_player.h"
#include "platform/services/localization.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

void WaitPrompt::Start() { Show(false); }

void WaitPrompt::Update() {
    const ChaserPlayer* player = ChaserPlayer::main.get().get();
    const bool waiting = player && (player->waitForBoost || player->waitForTrick);
    if (waiting) {
        const SwipeDir dir = player->waitForBoostIsDirectional;
        auto& loc = engine::Localization::Current();
        // A trick wait takes the headline whatever the direction, while the key line still follows
        // it: a trick to the left pairs trickTerm with keysLeftTerm.
        const std::string& line = player->waitForTrick     ? trickTerm
                                  : dir == SwipeDir::Left  ? swipeLeftTerm
                                  : dir == SwipeDir::Right ? swipeRightTerm
                                                           : swipeAnyTerm;
        const std::string& keyLine = dir == SwipeDir::Left ? keysLeftTerm : dir == SwipeDir::Right ? keysRightTerm : keysAnyTerm;
        if (headline) headline->text = loc.Translate(line);
        if (keys) keys->text = loc.Translate(keyLine);
        // Each arrow is hidden only for the opposite direction, so Omni keeps both.
        if (leftArrow) leftArrow->SetActive(dir != SwipeDir::Right);
        if (rightArrow) rightArrow->SetActive(dir != SwipeDir::Left);
    }
    if (waiting != showing_) Show(waiting);
}

void WaitPrompt::Show(bool on) {
    showing_ = on;
    if (group) group->alpha = on ? 1.f : 0.f;
}

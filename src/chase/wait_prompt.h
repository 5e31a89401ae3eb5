#pragma once
// WaitPrompt: while the chase waits at a ring for a swipe or a trick and no tutorial script
// explains it, shows what ends the wait: the ring's arrow (both arrows for either way) and the
// keys, buttons and gesture that make that swipe.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class WaitPrompt : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::GameObject> leftArrow, rightArrow;
    engine::Ref<engine::Text> headline, keys;
    // Localisation terms of the lines, per kind of wait.
    std::string swipeLeftTerm = "WaitPrompt_SwipeLeft", swipeRightTerm = "WaitPrompt_SwipeRight",
                swipeAnyTerm = "WaitPrompt_SwipeAny", trickTerm = "WaitPrompt_Trick";
    std::string keysLeftTerm = "WaitPrompt_KeysLeft", keysRightTerm = "WaitPrompt_KeysRight",
                keysAnyTerm = "WaitPrompt_KeysAny";

    bool showing() const { return showing_; }

    void Start() override;
    void Update() override;

private:
    void Show(bool on);
    bool showing_ = false;
};

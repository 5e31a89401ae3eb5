#pragma once
// UIPopElement: one on-screen prompt. Its listeners are the prompt's show and hide animations.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class UIPopElement : public engine::Behaviour {
public:
    // Set by the first PopUp() and never cleared, so every later PopDown() raises _onPopDown.
    bool _isPopedUp = false;
    engine::Event<> _onPopUp;
    engine::Event<> _onPopDown;

    void PopUp() {
        _isPopedUp = true;
        _onPopUp.Invoke();
    }
    void PopDown() {
        if (_isPopedUp) _onPopDown.Invoke();
    }
};

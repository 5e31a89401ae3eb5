#pragma once
// Button: a control that raises onClick when pressed.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    // The button the back key presses while it can be seen (a dialog's "No", a panel's "Back").
    bool isCancel = false;

    // Raises onClick when the button responds to input (active, enabled, interactable and
    // allowed by its groups); otherwise does nothing. True when it fired.
    bool Click();
};

}  // namespace engine

#pragma once
// Button: a control that raises onClick when pressed.
#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    // Raises onClick when the button responds to input (active, enabled, interactable and
    // allowed by its groups); otherwise does nothing. True when it fired.
    bool Click();
};

}  // namespace engine

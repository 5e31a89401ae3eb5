/*
 * Gates onClick on respondsToInput(), tested once before the event is invoked.
 */
#include "platform/ui/button.h"

namespace engine {

bool Button::Click() {
    if (!respondsToInput()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine

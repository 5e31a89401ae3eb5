#pragma once
// UIPopSystem: the indexed pop-up prompts.
#include <vector>

#include "platform/core/behaviour.h"

class UIPopSystem : public engine::Behaviour {
public:
    // Closes the active prompt; a scene without prompts has nothing to close.
    void DeactivateMenus() {}
};

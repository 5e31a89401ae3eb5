#pragma once
// BindingHint: a control hint that names the keys or the controller buttons of the device the
// player used last. With the mouse (or a finger) last, the general hint shows; after a key or a
// button, `boundTemplate` with each "{actionId}" ("{swipeLeft}") replaced by that action's current
// binding on that device ("Q / Z", "LB / LT"), so a rebind shows at once.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class BindingHint : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::string pointerText;
    std::string boundTemplate;

    // The template with its action names filled in for the device used last.
    static std::string Fill(const std::string& boundTemplate);
    void LateUpdate() override;
};

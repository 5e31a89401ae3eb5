/*
 * Rewrites the hint on every late update, from the pointer text or from the template filled with
 * the current bindings. An empty template falls back to the pointer text.
 */
#include "ui/binding_hint.h"

#include "input/controls.h"
#include "platform/core/input.h"

std::string BindingHint::Fill(const std::string& t) {
    std::string out = t;
    for (int a = 0; a < kControlActionCount; ++a) {
        const auto action = static_cast<ControlAction>(a);
        const std::string token = "{" + std::string(Controls::ActionId(action)) + "}";
        for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at)) {
            const std::string keys = Controls::Prompt(action);
            out.replace(at, token.size(), keys);
            // Goes on after the inserted text, so a prompt that contained its own token could not
            // be replaced again without end.
            at += keys.size();
        }
    }
    return out;
}

void BindingHint::LateUpdate() {
    if (!text) return;
    const bool pointer = engine::Input::State().lastDevice() == engine::InputDevice::Pointer;
    text->text = pointer || boundTemplate.empty() ? pointerText : Fill(boundTemplate);
}

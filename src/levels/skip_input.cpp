#include "levels/skip_input.h"

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_raycast.h"

namespace skip_input {

namespace {
bool PointerOnAButton() {
    engine::Graphic* hit = engine::UiRaycast::TopMost(engine::Input::mousePosition());
    return hit && hit->gameObject().GetComponentInParent<engine::Button>();
}
}  // namespace

bool Pressed(bool escapeSkips) {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) return true;
    if (escapeSkips && Input::GetKeyDown(KeyCode::Escape)) return true;
    return Input::GetMouseButtonDown(0) && !PointerOnAButton();
}

}  // namespace skip_input

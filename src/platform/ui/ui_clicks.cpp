/*
 * Clicks buttons by object name or by screen point, with both routes running the listeners through
 * GuardedClick. A failed click by name logs its reason, while a tap that finds no button just
 * returns false.
 */
#include "platform/ui/ui_clicks.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_raycast.h"

namespace engine {

namespace {

// Click listeners are game code: an error in one is logged, not thrown into the caller.
bool GuardedClick(Button& button) {
    try {
        return button.Click();
    } catch (const std::exception& e) {
        Debug::LogError("UI click on '" + button.gameObject().name + "': " + e.what());
        // The button did take the click, even though a listener failed.
        return true;
    }
}

// Meant for a button that reachableByPointer refused: the last reason is simply what remains once
// the others are ruled out.
const char* WhyNot(const Button& b) {
    if (!b.gameObject().activeInHierarchy()) return "is inactive";
    if (!b.enabled()) return "is disabled";
    if (!b.IsInteractable()) return "is not interactable";
    return "does not take pointer input (a canvas group above has blocksRaycasts off)";
}

}  // namespace

bool UiClicks::ClickButtonNamed(std::string_view name) {
    const Button* refused = nullptr;
    for (Button* b : FindObjectsOfType<Button>(true)) {
        if (b->gameObject().name != name) continue;
        if (b->reachableByPointer()) return GuardedClick(*b);
        // The search goes on past a refused button, as a later one of the same name may be
        // reachable.
        if (!refused) refused = b;
    }
    const std::string quoted = "'" + std::string(name) + "'";
    if (refused) {
        Debug::LogWarning("UI click: button " + quoted + " " + WhyNot(*refused));
    } else {
        Debug::LogWarning("UI click: no button named " + quoted);
    }
    return false;
}

bool UiClicks::ClickAt(const Vector2& screenPoint) {
    Graphic* hit = UiRaycast::TopMost(screenPoint);
    if (!hit) return false;
    // Looks for the nearest control of any kind, so a Slider inside a Button keeps the tap from
    // reaching that Button.
    auto* control = hit->GetComponentInParent<Selectable>();
    auto* button = dynamic_cast<Button*>(control);
    return button && GuardedClick(*button);
}

}  // namespace engine

#pragma once
// Selectable: the base of UI controls the player works (Button, Slider).
//
// A control takes input only while its object is active, it is enabled, `interactable` is on and
// every canvas group above lets it interact. A pointer reaches it only while those groups also
// block raycasts (canvas_group.h).
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    // The graphic that shows the control's state: UiNavigation tints it while the control is
    // hovered, pressed or focused. May be empty.
    Ref<Graphic> targetGraphic;
    // Whether keyboard and controller focus can land here (ui_navigation.h).
    bool navigable = true;
    // When a screen opens, focus goes to the control with the highest priority (then the first in
    // reading order): a dialog gives its safe choice a higher one.
    int focusPriority = 0;

    // `interactable` and the groups above allow interaction.
    bool IsInteractable() const;
    // Active, enabled and interactable: the control would respond now.
    bool respondsToInput() const;
    // Also reachable by a pointer: no group above has blocksRaycasts off.
    bool reachableByPointer() const;

protected:
    Selectable() = default;
};

}  // namespace engine

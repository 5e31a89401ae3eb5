/*
 * Decides whether a control takes input through checks that each build on the one before, with
 * nothing stored between calls.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(gameObject()); }

bool Selectable::respondsToInput() const { return isActiveAndEnabled() && IsInteractable(); }

bool Selectable::reachableByPointer() const {
    return respondsToInput() && CanvasGroup::EffectiveBlocksRaycasts(gameObject());
}

}  // namespace engine

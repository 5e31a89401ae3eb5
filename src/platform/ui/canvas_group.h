#pragma once
// CanvasGroup: fades and locks a whole UI subtree at once.
//
// The effective values of an object come from every enabled group on it and its ancestors:
// alphas multiply (each clamped to 0..1), interactable and blocksRaycasts must hold for all of
// them. A group with ignoreParentGroups ends the walk: the groups above it do not count.
// blocksRaycasts off lets pointer hits pass through the subtree (it can neither be clicked nor
// hide what lies behind it); interactable off keeps it visible but refuses clicks.
#include "platform/core/behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);
    // Some group of the World has ignoreParentGroups on (enabled or not): while none has, nothing
    // below a group that lets hits through can take a hit, and a walk may pass that subtree over.
    static bool AnyIgnoresParentGroups();

    CanvasGroup();
    ~CanvasGroup() override;
};

}  // namespace engine

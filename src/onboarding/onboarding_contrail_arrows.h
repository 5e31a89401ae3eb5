#pragma once
// OnboardingContrailArrows: while the player has been out of every contrail for a moment, the arrow
// on the contrail's side fades in; both fade out otherwise.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class CanvasGroup;
}
class ChaserPlayer;

class OnboardingContrailArrows : public engine::Behaviour {
public:
    engine::Ref<ChaserPlayer> player;
    engine::Ref<engine::CanvasGroup> leftArrow, rightArrow;

    void Update() override;
};

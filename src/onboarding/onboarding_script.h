#pragma once
// OnboardingScript: what the tutorial scripts share — the player, their panels, the fade, the
// onboarding time scale they want, and the swipe lesson (freeze in the roll zone until a swipe or
// until the player leaves the zone).
#include <initializer_list>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class CanvasGroup;
}
class ChaserPlayer;

class OnboardingScript : public engine::Behaviour {
public:
    engine::Ref<ChaserPlayer> chaserPlayer;  // ChaserPlayer::main when left empty
    engine::Ref<engine::CanvasGroup> pt1, pt2, pt3;
    float fadeSpeed = 1;  // panel fade, seconds of unscaled time
    float timescale = 1;  // the onboarding time scale wanted

    // Panel alpha to 1 or 0 over fadeSpeed unscaled seconds.
    void FadeIn(const engine::Ref<engine::CanvasGroup>& panel) const;
    void FadeOut(const engine::Ref<engine::CanvasGroup>& panel) const;

    // Waits for the roll zone, freezes and shows `panel` until a swipe or leaving the zone.
    engine::Routine SwipeLesson(engine::Ref<engine::CanvasGroup> panel);

protected:
    // Every panel transparent and every label under it white.
    static void PreparePanels(std::initializer_list<engine::Ref<engine::CanvasGroup>> panels);
    // Replaces every listener of a player slot by one that lives as long as this script.
    void Assign(engine::Event<>& slot, std::function<void()> fn);
    // The snapping law: a target below 1 drops the factor to 0 once it is at or below 0.3;
    // otherwise it eases toward the target at timeWarpSpeed.
    void WarpTimescale(float timeWarpSpeed) const;
    // The player this script talks to.
    ChaserPlayer* player();

    bool _zoneEntered = false;
    bool _swipeDone = false;
};

/*
 * Shared tools for the onboarding scripts: panel fades, event hookup, time control and the swipe
 * lesson. A lesson only sets timescale, the wanted speed; a method run every frame must carry it
 * over to TimeMan::onboardingTimescale. Fades use unscaled time so that hints still appear while
 * the world is stopped.
 */
#include "onboarding/onboarding_script.h"

#include "chase/chaser_player.h"
#include "framework/time_man.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

void OnboardingScript::FadeIn(const engine::Ref<engine::CanvasGroup>& panel) const {
    if (!panel) return;
    engine::Tween::Cancel(panel);
    engine::Tween::Alpha(panel, 1, fadeSpeed).SetUnscaled();
}

void OnboardingScript::FadeOut(const engine::Ref<engine::CanvasGroup>& panel) const {
    if (!panel) return;
    engine::Tween::Cancel(panel);
    engine::Tween::Alpha(panel, 0, fadeSpeed).SetUnscaled();
}

void OnboardingScript::PreparePanels(std::initializer_list<engine::Ref<engine::CanvasGroup>> panels) {
    for (const auto& panel : panels) {
        if (!panel) continue;
        panel->alpha = 0;
        for (engine::Text* label : panel->gameObject().GetComponentsInChildren<engine::Text>(true))
            label->color = engine::Color::white;
    }
}

void OnboardingScript::Assign(engine::Event<>& slot, std::function<void()> fn) {
    // Removes every subscriber, not just this script's. A replayed lesson therefore replaces its
    // old handler instead of adding another.
    slot.Clear();
    slot.Subscribe(this, std::move(fn));
}

void OnboardingScript::WarpTimescale(float timeWarpSpeed) const {
    float& factor = TimeMan::onboardingTimescale;
    // Easing alone only creeps toward 0, so a slowdown snaps to a full stop once the factor is at
    // 0.3 or less: 0.31 still eases, 0.29 becomes 0. When 1 is wanted it eases all the way.
    if (timescale != 1 && factor <= 0.3f)
        factor = 0;
    else
        factor = engine::Mathf::Lerp(factor, timescale, engine::Time::unscaledDeltaTime * timeWarpSpeed);
}

ChaserPlayer* OnboardingScript::player() {
    // Looked up on demand, so a player that appears later is still found.
    if (!chaserPlayer) chaserPlayer = ChaserPlayer::main.get();
    return chaserPlayer.get();
}

engine::Routine OnboardingScript::SwipeLesson(engine::Ref<engine::CanvasGroup> panel) {
    co_await engine::NextFrame();
    if (!player()) co_return;
    // The flag is cleared before the handler is attached, so an entry from an earlier run cannot
    // end the wait below.
    _zoneEntered = false;
    Assign(chaserPlayer->OnEnteredFartZone, [this] { _zoneEntered = true; });
    while (!_zoneEntered) co_await engine::NextFrame();

    timescale = 0;
    FadeIn(panel);
    _swipeDone = false;
    Assign(chaserPlayer->Swiped, [this] { _swipeDone = true; });

    while (!_swipeDone && chaserPlayer && chaserPlayer->isInRollZone) co_await engine::NextFrame();

    // Reached after a swipe, but also when the player leaves the roll zone or is gone, so time
    // does not stay stopped.
    timescale = 1;
    FadeOut(panel);
}

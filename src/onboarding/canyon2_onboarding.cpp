/*
 * Script waits for a roll zone with a set direction, then asks for a stopped world through
 * timescale; Update eases the shared factor toward that value.
 */
#include "onboarding/canyon2_onboarding.h"

#include "chase/chaser_player.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void Canyon2Onboarding::Start() {
    PreparePanels({pt1, pt2, pt3, pt4});
    StartRoutine(Script());
}

void Canyon2Onboarding::Update() { WarpTimescale(timeWarpSpeed); }

engine::Routine Canyon2Onboarding::Script() {
    co_await engine::NextFrame();
    while (!player() || !chaserPlayer->isInRollZone || !_boostData || _boostData->_dir == SwipeDir::Omni)
        co_await engine::NextFrame();

    engine::Debug::LogWarning("Active Hazard Tutorial");
    // Cleared before the handler is attached, so an earlier swipe does not count.
    _swipeDone = false;
    Assign(chaserPlayer->Swiped, [this] {
        engine::Debug::Log("Swiped");
        _swipeDone = true;
    });
    timescale = 0;
    FadeIn(pt4);

    // The deadline uses unscaled time because game time stops advancing during the hint, and a
    // deadline in it might never arrive.
    const double giveUpAt = engine::Time::unscaledTimeAsDouble + kGiveUpSeconds;
    while (!_swipeDone && engine::Time::unscaledTimeAsDouble < giveUpAt) co_await engine::NextFrame();

    timescale = 1;
    FadeOut(pt4);
}

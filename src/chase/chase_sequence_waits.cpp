// ChaseSequence's timed sequences: the win, the fail, and the swipe and trick waits.
#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chase_host_calls.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/final_celebration_fly_upwards.h"
#include "levels/zorlan_levels.h"
#include "platform/core/time.h"

using engine::NextFrame;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

// Plays the chase's endings and its timed swipe waits as coroutines. The win and fail routines run
// through their delays, then hand over to listeners if there are any and load a level only if
// there are none. The two Quicktime calls store the asked direction on the player and start a
// wait, which sets a flag on the player and polls WaitGoesOn once a frame until that flag is
// cleared or time runs out. The fail and the waits share timescaleTarget, and a finished wait puts
// it back to 1.
engine::Routine ChaseSequence::WinRoutine() {
    while (player && (player->isBoosting() || player->isGlobalSpeedTricking)) co_await WaitForSeconds(0.1f);
    co_await WaitForSeconds(2);

    chase_host::HideLetterbox();
    if (cam) cam->PlayFinalCelebrationCamera();
    co_await WaitForSeconds(0.5f);

    if (player) {
        if (ChasedBird* target = player->targetBird.get()) {
            target->TurnOffContrails();
            // While both listening flags are off, PlayerCalledOut and PlayerReachedMe return at
            // once, so the bird raises neither event during the celebration.
            target->listeningForCallOut = false;
            target->listeningForReachMe = false;
            target->SetEnabled(false);
        }
        if (ChaserSplineRig* rig = player->splineRig.get()) {
            rig->SetEnabled(false);
            rig->gameObject().AddComponent<FinalCelebrationFlyUpwards>()->speed = rig->effectiveSpeed;
        }
    }

    currentStats->time = TimerRealtime;
    CalculateRating();
    SaveStatsToDisk();
    co_await WaitForSeconds(1);

    if (onWin.HasListeners()) {
        onWin.Invoke();
        co_return;
    }
    ZorlanLevel* current = ZorlanLevels::GetCurrent();
    const bool toOutro = current && current->isLastLevel && BossBirdCaught();
    ZorlanLevels::LoadWithFade(toOutro ? ZorlanLevels::Outro() : ZorlanLevels::DemoLevelFinish(), Fade::White);
}

engine::Routine ChaseSequence::FailRoutine(std::string reason) {
    timescaleTarget = 0.1f;
    chase_host::ActivateMenu(6);
    // Counted in real time because the slowdown stretches game time: at a timescale of 0.1, three
    // game seconds would last thirty real ones.
    co_await WaitForSecondsRealtime(3);
    if (onLose.HasListeners()) {
        chase_host::DeactivateMenus();
        onLose.Invoke(reason);
        co_return;
    }
    ZorlanLevels::LoadWithFade(ZorlanLevels::DemoLevelLose(), Fade::Black);
}

void ChaseSequence::QuicktimeWaitForSwipe(SwipeDir dir, bool tutorial) {
    if (player) player->waitForBoostIsDirectional = dir;
    StartRoutine(SwipeWaitRoutine(tutorial));
}

void ChaseSequence::QuicktimeWaitForTrick(SwipeDir dir, bool tutorial) {
    if (player) player->waitForBoostIsDirectional = dir;
    StartRoutine(TrickWaitRoutine(tutorial));
}

// A wait ends when the player swipes the way it asks (ChaserPlayer::Swipe answers it, whatever
// the swipe came from), or when it runs out: a wait in play lasts kWaitInPlay seconds of game
// time; a tutorial wait holds the world still for at most kTutorialWaitLimit real seconds.
bool ChaseSequence::WaitGoesOn(float& left, float& realLeft, bool tutorial, bool pending) const {
    if (!pending || !player) return false;
    left -= engine::Time::deltaTime;
    // In a tutorial the world is held at timescale 0, where deltaTime is 0 and left would never
    // run out, so realLeft decides instead.
    if (tutorial) realLeft -= engine::Time::unscaledDeltaTime;
    return tutorial ? realLeft > 0 : left > 0;
}

engine::Routine ChaseSequence::SwipeWaitRoutine(bool tutorial) {
    EnteredSwipeZone.Invoke();
    chase_host::ShowFartZone();
    float timeLeft = kWaitInPlay, realLeft = kTutorialWaitLimit;
    timescaleTarget = tutorial ? 0.f : 1.f;
    if (player) player->waitForBoost = true;
    while (WaitGoesOn(timeLeft, realLeft, tutorial, player && player->waitForBoost)) co_await NextFrame();
    // The flag tells the two endings apart: already cleared means the swipe was answered, still
    // set means the time ran out and no success is reported.
    if (player && !player->waitForBoost) {
        Swiped.Invoke();
        AudioMan::Play(AudioEvent::FartCloud_Success);
    }
    if (player) player->waitForBoost = false;
    timescaleTarget = 1;
    if (tutorial) chase_host::DeactivateMenus();
    chase_host::HideFartZone();
}

engine::Routine ChaseSequence::TrickWaitRoutine(bool tutorial) {
    chase_host::ShowFartZone();
    float timeLeft = kWaitInPlay, realLeft = kTutorialWaitLimit;
    timescaleTarget = tutorial ? 0.f : 1.f;
    if (player) player->waitForTrick = true;
    while (WaitGoesOn(timeLeft, realLeft, tutorial, player && player->waitForTrick)) co_await NextFrame();
    if (player && !player->waitForTrick) AudioMan::Play(AudioEvent::TrickCloud_Success);
    // Clears the flag after a timeout too, so a later swipe isn't taken as the answer to a wait
    // that has ended.
    if (player) player->waitForTrick = false;
    timescaleTarget = 1;
    if (tutorial) chase_host::DeactivateMenus();
    chase_host::HideFartZone();
}

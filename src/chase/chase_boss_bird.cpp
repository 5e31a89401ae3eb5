/*
 * Turns a ChasedBird into the boss: Start finds the bird on its own object, sets it up, and
 * launches two routines that sleep and act side by side. One asks for lanes, the other lays
 * tunnels, and both end once the bird is gone or they find it flocked. Because they suspend for
 * seconds at a time, they test the bird again after waking. Reached, called through the bird's
 * event, flocks it and reports the win to the chase.
 */
#include "chase/chase_boss_bird.h"

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"

using engine::WaitForSeconds;

namespace {
// Looks the chase up afresh on each call, since the tunnel routine asks after a wait; with no
// chase the answer is false.
bool ChaseWon() {
    ChaseSequence* chase = ChaseSequence::main.get().get();
    return chase && chase->winned;
}
}  // namespace

void ChaseBossBird::Start() {
    chaseBird = GetComponent<ChasedBird>();
    if (!chaseBird) return;
    ChasedBird& bird = *chaseBird;
    splineRig = bird.splineRig;
    if (bird.birdBehind) bird.birdBehind->SetActive(true);
    bird.OnPlayerCalledOutToMe.Subscribe(this, [](ChaserPlayer*) {});
    bird.OnPlayerReachedMe.Subscribe(this, [this](ChaserPlayer* p) { Reached(p); });
    bird.speedBoostSpeed = 9;
    // The boss's contrail gives no draft speed.
    bird.contrailSpeed = 0;
    if (const ZorlanLevel* level = ZorlanLevels::GetCurrent()) AudioMan::PlayMusic(MusicTrack::GetById(level->musicChase));
    AudioMan::Play(AudioEvent::Boss_Stinger, gameObject());
    bird.listeningForCallOut = false;
    bird.listeningForReachMe = true;
    bird.laneControl = true;
    StartRoutine(Farting());
    StartRoutine(LaneRequests());
}

engine::Routine ChaseBossBird::LaneRequests() {
    while (chaseBird && !chaseBird->isFlocked()) {
        co_await WaitForSeconds(engine::Random::Range(laneChangeRange.x, laneChangeRange.y));
        if (!chaseBird || chaseBird->isFlocked()) co_return;
        // Flooring keeps requests on whole lanes inside the width: 2.7 gives half = 2, so the
        // rounded result is one of -2 to 2.
        const float half = engine::Mathf::Floor(chaseBird->_laneWidth);
        chaseBird->SetLane(engine::Mathf::Round(engine::Random::Range(-half, half)));
    }
}

engine::Routine ChaseBossBird::Farting() {
    while (chaseBird && !chaseBird->isFlocked()) {
        // With the defaults this waits 9 to 11 s; the wait for the camera and the one-second lead
        // below come on top.
        co_await WaitForSeconds(fartDelay + engine::Random::Range(-fartDelayRandom, fartDelayRandom));
        while (chaseBird && !chaseBird->isWithinCameraView()) co_await WaitForSeconds(0.2f);
        if (!chaseBird) co_return;
        const bool anySwipe = swipeMode == SwipeMode::Omni || (swipeMode == SwipeMode::Random && engine::Random::value() <= 0.5f);
        if (anySwipe) {
            if (chaseBird->isClearToFart()) chaseBird->_lockXForFarting = true;
            co_await WaitForSeconds(1);
            if (ChaseWon() || !chaseBird) co_return;
            chaseBird->BossBird_SpeedFart(SwipeDir::Omni, false);
        } else {
            const SwipeDir direction = lastSwipeDir == SwipeDir::Left ? SwipeDir::Right : SwipeDir::Left;
            co_await WaitForSeconds(0.2f);
            if (chaseBird && chaseBird->isClearToFart()) chaseBird->_lockXForFarting = true;
            co_await WaitForSeconds(1);
            // Only directional tunnels change this, so an any-swipe one in between leaves the
            // alternation alone: Right, any, Left.
            lastSwipeDir = direction;
            if (ChaseWon() || !chaseBird) co_return;
            chaseBird->BossBird_SpeedFart(direction, false);
        }
    }
}

void ChaseBossBird::Reached(ChaserPlayer* player) {
    if (!chaseBird) return;
    AudioMan::Play(AudioEvent::BirdPickup_Activate, gameObject());
    chaseBird->SetFlocked(player ? player->flock.get() : nullptr);
    engine::Debug::Log("bossbird bird flocked");
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!chase) return;
    // The id goes in before Win(), so it is already in the list that SaveStatsToDisk copies into
    // the save. A negative index skips the id but still wins.
    if (const ZorlanLevel* level = ZorlanLevels::GetCurrent(); level && birdIdNum >= 0)
        chase->BirdCollected(level->GetBirdId(birdIdNum));
    chase->Win();
}

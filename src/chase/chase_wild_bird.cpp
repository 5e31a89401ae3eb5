/*
 * Turns a ChasedBird into a recruitable wild bird: after a delay it listens for the player's call,
 * then repeatedly lays speed tunnels until it is flocked or the player has boosted. One routine
 * changes lanes at random and another answers the call; they share dontChangeLanes, so the bird
 * holds its lane while a tunnel is prepared. Being reached puts the bird in the flock, which ends
 * both, and reports its id to ChaseSequence.
 */
#include "chase/chase_wild_bird.h"

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"

using engine::WaitForSeconds;

std::string ChaseWildBird::GetBirdId() const {
    const ZorlanLevel* level = ZorlanLevels::GetCurrent();
    return level ? level->GetBirdId(birdIdNum) : std::string();
}

void ChaseWildBird::OnEnable() {
    // The delay before listening counts from enabling, so a bird that was hidden for a long time
    // still waits after it appears.
    _startTime = engine::Time::time;
    if (!chaseBird) chaseBird = GetComponent<ChasedBird>();
}

void ChaseWildBird::Start() {
    if (!chaseBird) return;
    ChasedBird& bird = *chaseBird;
    if (bird.birdBehind) bird.birdBehind->SetActive(true);
    bird.OnPlayerCalledOutToMe.Subscribe(this, [this](ChaserPlayer* p) { StartRoutine(CalledOut(p)); });
    bird.OnPlayerReachedMe.Subscribe(this, [this](ChaserPlayer* p) { Reached(p); });
    // Drafting behind a wild bird gives the full draft speed.
    bird.contrailSpeed = 1;
    bird.laneControl = true;
    StartRoutine(LaneRequests());
}

void ChaseWildBird::Update() {
    if (_started || !chaseBird) return;
    if (engine::Time::time - _startTime > _saftyDelay) {
        _started = true;
        chaseBird->listeningForCallOut = true;
    }
}

engine::Routine ChaseWildBird::WaitUntilInView() {
    while (chaseBird && !chaseBird->isWithinCameraView()) co_await WaitForSeconds(0.2f);
}

engine::Routine ChaseWildBird::CalledOut(engine::Ref<ChaserPlayer> player) {
    co_await WaitForSeconds(2);
    // Shared with the OnBoost listener; outlives this routine if the listener does.
    auto successfulGestured = std::make_shared<bool>(false);
    if (player) {
        // The latest called-out bird owns the player's OnBoost.
        player->OnBoost.Clear();
        player->OnBoost.Subscribe(this, [successfulGestured] { *successfulGestured = true; });
    }
    // A recruited bird lays no more tunnels: in the flock it would replace the tunnel of the bird
    // the player is chasing.
    while (chaseBird && !chaseBird->isFlocked()) {
        co_await WaitUntilInView();
        // Keeps LaneRequests from picking a new lane during the 1.5 seconds before the tunnel is
        // laid.
        dontChangeLanes = true;
        co_await WaitForSeconds(0.5f);
        if (chaseBird->isClearToFart()) chaseBird->_lockXForFarting = true;
        co_await WaitForSeconds(1);
        // The bird may have been recruited or destroyed during the waits. Leaving with
        // dontChangeLanes still set does not matter, as LaneRequests ends on the same condition.
        if (!chaseBird || chaseBird->isFlocked()) co_return;
        chaseBird->WildBird_SpeedFart(false);
        dontChangeLanes = false;
        co_await WaitForSeconds(engine::Random::Range(6.f, 13.f));
        // Read only after the pause, so a boost at any time since the subscription ends the loop,
        // but not before the current tunnel is laid.
        if (*successfulGestured) co_return;
    }
}

engine::Routine ChaseWildBird::LaneRequests() {
    while (chaseBird && !chaseBird->isFlocked()) {
        co_await WaitForSeconds(engine::Random::Range(laneChangeRange.x, laneChangeRange.y));
        if (!chaseBird || chaseBird->isFlocked()) co_return;
        if (dontChangeLanes) continue;
        // A width of 2.7 gives 2, so the rounded draw is a whole lane from -2 to 2; the two
        // outermost come up about half as often as the others.
        const float half = engine::Mathf::Floor(chaseBird->_laneWidth);
        chaseBird->SetLane(engine::Mathf::Round(engine::Random::Range(-half, half)));
    }
}

void ChaseWildBird::Reached(ChaserPlayer* player) {
    if (!chaseBird) return;
    AudioMan::Play(AudioEvent::BirdPickup_Activate, gameObject());
    chaseBird->SetFlocked(player ? player->flock.get() : nullptr);
    // Only queues the id; it reaches the save when the win routine runs, so a failed chase keeps
    // none of its recruits.
    if (ChaseSequence* chase = ChaseSequence::main.get().get()) chase->BirdCollected(GetBirdId());
    engine::Debug::Log("wild bird flocked");
}

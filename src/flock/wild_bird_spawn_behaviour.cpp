/*
 * Decides when a hidden wild bird may appear and places it relative to the player's spline
 * distance. ShouldSpawn has a side effect, as it runs the delay down, so calling it more than once
 * a frame shortens the wait.
 */
#include "flock/wild_bird_spawn_behaviour.h"

#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "platform/core/time.h"

ChasedBird* WildBirdSpawnBehaviour::bird() {
    if (!_bird) _bird = GetComponent<ChasedBird>();
    return _bird.get();
}

bool WildBirdSpawnBehaviour::ShouldSpawn() {
    if (hasSpawned || !spawnEnabled || !spawnWithBirdCount) return false;
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!player) return false;
    const int flockCount = player->flock ? player->flock->Count() : 0;
    if (flockCount < birdCount) return false;
    // Tested last so that time counts only while the other conditions hold; a shrinking flock
    // pauses the countdown without resetting it.
    return DelayFinished();
}

bool WildBirdSpawnBehaviour::DelayFinished() {
    spawnDelay -= engine::Time::deltaTime;
    return spawnDelay <= 0;
}

void WildBirdSpawnBehaviour::Spawn() {
    // Set before the checks below, so a spawn that returns early is not tried again.
    hasSpawned = true;
    gameObject().SetActive(true);
    ChasedBird* chased = bird();
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!chased || !chased->splineRig || !player || !player->splineRig) return;
    chased->splineRig->splineDist = player->splineRig->splineDist + spawningOffset.z;
    chased->transform().localPosition = {spawningOffset.x, spawningOffset.y, 0};
    chased->splineRig->SplineUpdate();
    chased->Teleport(chased->transform().position());
}

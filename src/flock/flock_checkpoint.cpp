/*
 * Judges the first ChaserPlayer to enter by its flock count and reports a shortfall to the current
 * ChaseSequence, if there is one.
 */
#include "flock/flock_checkpoint.h"

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void FlockCheckpoint::OnTriggerEnter(engine::Collider& other) {
    ChaserPlayer* player = other.gameObject().GetComponent<ChaserPlayer>();
    if (!player || _passed) return;
    // Destroy below takes effect only at the end of the frame, so another collider could still
    // enter before then.
    _passed = true;
    // No flock counts as 0, which still passes when requiredBirds is 0 (0 < 0 is false).
    const int count = player->flock ? player->flock->Count() : 0;
    if (count < requiredBirds)
        if (ChaseSequence* chase = ChaseSequence::main.get().get()) chase->FailCheckpoint(requiredBirds, count);
    engine::Destroy(&gameObject());
}

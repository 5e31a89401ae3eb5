/*
 * Wins the chase and destroys its own object when a collider carrying a ChaserPlayer enters; other
 * colliders are ignored.
 */
#include "levels/level_finish.h"

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void LevelFinish::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().GetComponent<ChaserPlayer>()) return;
    ChaseSequence::main->Win();
    engine::Destroy(&gameObject());
}

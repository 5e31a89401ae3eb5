/*
 * Looks the player up through the class-wide reference every frame, so a new player is followed
 * without rewiring.
 */
#include "flight/player_follower.h"

#include "chase/chaser_player.h"

void PlayerFollower::LateUpdate() {
    auto* player = ChaserPlayer::main.get().get();
    if (!player) return;
    if (copyPosition) transform().SetPosition(player->transform().position());
    if (copyRotation) transform().SetRotation(player->transform().rotation());
}

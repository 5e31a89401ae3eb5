/*
 * Swaps a hidden bird into the player's flock once the flock's carrier enters the trigger, with
 * the trigger's own transform as the spot where it appears.
 */
#include "chase/chase_perched_bird.h"

#include "chase/chased_bird.h"
#include "chase/chaser_player_flock.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void ChasePerchedBird::Awake() {
    if (bird) bird->gameObject().SetActive(false);
}

void ChasePerchedBird::OnTriggerEnter(engine::Collider& other) {
    ChaserPlayerFlock* flock = other.gameObject().GetComponent<ChaserPlayerFlock>();
    if (!flock || !bird || gameObject().destroyPending()) return;
    engine::Transform& t = bird->transform();
    // Unparented so that the bird no longer hangs below this object, which is destroyed at the
    // end.
    t.SetParent(nullptr);
    bird->gameObject().SetActive(true);
    bird->SetFlocked(flock);
    t.SetPositionAndRotation(transform().position(), transform().rotation());
    engine::Destroy(&gameObject());
}

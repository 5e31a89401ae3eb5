/*
 * Polls for arrival every frame; homePosition is taken once in Awake, so targets do not drift.
 */
#include "flock/roaming_bird.h"

#include "flock/bird_behaviour.h"

void RoamingBird::Awake() {
    birdBehaviour = GetComponent<BirdBehaviour>();
    homePosition = transform().position();
}

void RoamingBird::Update() {
    if (birdBehaviour->HasReachedTarget()) birdBehaviour->SetRandomMovementTarget(homePosition, RoamRange);
}

#include "flock/flock_formation.h"

void FlockFormation::Awake() {
    positions.clear();
    for (FlockFormationPosition* slot : GetComponentsInChildren<FlockFormationPosition>()) positions.emplace_back(slot);
}

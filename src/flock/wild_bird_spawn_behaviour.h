#pragma once
// WildBirdSpawnBehaviour: when a wild bird joins the chase. It sits on the bird's object, which the
// chase hides at its start; the chase asks ShouldSpawn() every frame and then calls Spawn(), which
// puts the bird on the spline ahead of the player.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class ChasedBird;

class WildBirdSpawnBehaviour : public engine::Behaviour {
public:
    bool spawnEnabled = true;
    bool hasSpawned = false;
    float spawnDelay = 0.5f;  // seconds, counted down only while the flock is large enough
    bool spawnWithBirdCount = false;
    int32_t birdCount = 0;    // flock size at which the bird spawns
    bool lookAtWhenSpawn = false;
    // Sideways, up, and ahead along the spline of the player's rig.
    engine::Vector3 spawningOffset{0, 10, 10};
    bool doPanelPopup = false;
    int32_t panelIndex = 0;

    // The ChasedBird on the same object, looked up on first use.
    ChasedBird* bird();

    // At most once true: not spawned, enabled by count, the main player's flock holds birdCount
    // birds, and the delay (counted down on the calls made while that holds) has run out.
    bool ShouldSpawn();
    bool DelayFinished();
    void Spawn();

private:
    engine::Ref<ChasedBird> _bird;
};

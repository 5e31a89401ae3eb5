#pragma once
// ChaseBossBird: the boss of a chase, on a ChasedBird's object. When it first appears it starts the
// level's chase music and a stinger; it lays tunnels on a fixed rhythm, which by its SwipeMode may
// demand a swipe direction; its contrail gives no draft speed; reaching it recruits it into the
// flock under its level id (as a wild bird is) and wins. Like
// the wild bird it asks its bird for a new lane now and then (lane requests move nothing).
#include <cstdint>

#include "input/swipe_dir.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

class ChasedBird;
class ChaserPlayer;
class ChaserSplineRig;

// Which swipe the boss's tunnels demand.
enum class SwipeMode : int32_t {
    Omni = 0,     // any swipe
    Barrels = 1,  // Right, Left, Right, …
    Random = 2,   // each tunnel, with equal chance, the next of that alternation or an any-swipe one
};

class ChaseBossBird : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> chaseBird;  // on the same object, found before the first frame
    engine::Ref<ChaserSplineRig> splineRig;
    engine::Vector2 laneChangeRange{6, 10};  // seconds between lane requests (which move nothing)
    int32_t swipeCount = 0;                  // not read
    SwipeMode swipeMode = SwipeMode::Omni;
    int32_t birdIdNum = -1;  // this bird's index among the level's birds; none when negative
    SwipeDir lastSwipeDir = SwipeDir::Left;  // so the first directional tunnel demands Right
    bool lastBarrelWasRight = false;         // not read
    float fartDelay = 10;        // seconds between tunnels
    float fartDelayRandom = 1;   // ± this many seconds on each delay

    void Start() override;

private:
    engine::Routine Farting();
    engine::Routine LaneRequests();
    void Reached(ChaserPlayer* player);
};

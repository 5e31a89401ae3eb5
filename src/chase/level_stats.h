#pragma once
// LevelStats: the result of one chase, read by the result panels after it.
#include <cstdint>

struct LevelStats {
    int32_t rating = 1;          // stars, 0..3
    float time = 0;              // unscaled seconds the chase lasted
    int32_t birdsCollected = 0;
    int32_t birdsMax = 1;
    bool newBest = false;        // the run became the level's record
};

#pragma once
// The rule by which a finished run updates its level's save entry: progress never goes back.
// `completed` stays true once earned, and the stars, the birds and the time are those of the best
// run so far: the most stars, then the most birds, then the shortest time.
#include <cstdint>

#include "levels/save_data.h"

struct FinishedRun {
    int32_t rating = 0;
    int32_t birds = 0;
    float time = 0;  // seconds
};

namespace level_record {

// Whether `entry` holds a finished run yet (a run always takes time; a new entry has none).
bool HasRun(const ZorlanSaveData::Level& entry);
// Whether `run` beats the run that `entry` holds.
bool Beats(const FinishedRun& run, const ZorlanSaveData::Level& entry);
// Records `run` in `entry`; true when it became the level's best (a first run always does).
bool Record(ZorlanSaveData::Level& entry, const FinishedRun& run);

}  // namespace level_record

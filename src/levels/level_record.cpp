#include "levels/level_record.h"

namespace level_record {

bool HasRun(const ZorlanSaveData::Level& entry) {
    return entry.timetaken > 0 || entry.completed || entry.rating > 0 || entry.totalBirdsCollected > 0;
}

bool Beats(const FinishedRun& run, const ZorlanSaveData::Level& entry) {
    if (!HasRun(entry)) return true;
    if (run.rating != entry.rating) return run.rating > entry.rating;
    if (run.birds != entry.totalBirdsCollected) return run.birds > entry.totalBirdsCollected;
    // A run without a time (an entry marked completed by hand holds none) never loses on time.
    return entry.timetaken <= 0 || run.time < entry.timetaken;
}

bool Record(ZorlanSaveData::Level& entry, const FinishedRun& run) {
    const bool best = Beats(run, entry);
    if (best) {
        entry.rating = run.rating;
        entry.totalBirdsCollected = run.birds;
        entry.timetaken = run.time;
    }
    entry.completed = entry.completed || run.rating > 0;
    return best;
}

}  // namespace level_record

/*
 * Answers which of a level's birds the saved flock holds, and fills gaps in a save. Has turns a
 * position in the level's list into an id and looks it up; the other functions build on it, and
 * AddMissingFromThreeStarRecords is the one that changes the save.
 */
#include "levels/collected_birds.h"

#include "levels/bird_data.h"
#include "levels/zorlan_level.h"

namespace collected_birds {

bool Has(const ZorlanLevel& level, size_t birdNum, const ZorlanSaveData::Flock& flock) {
    return flock.HasBird(level.GetBirdId(static_cast<int>(birdNum)));
}

std::vector<BirdData*> Of(const ZorlanLevel& level, const ZorlanSaveData::Flock& flock) {
    std::vector<BirdData*> kinds;
    // Null entries are skipped, and a kind listed twice can appear twice.
    for (size_t n = 0; n < level.birds.size(); ++n)
        if (level.birds[n] && Has(level, n, flock)) kinds.push_back(level.birds[n]);
    return kinds;
}

bool HasAll(const ZorlanLevel& level, const ZorlanSaveData::Flock& flock) {
    for (const BirdData* kind : level.requiredBirds) {
        // Null kinds and blank ids are ignored, so a level requiring nothing counts as complete.
        if (!kind || kind->id().empty()) continue;
        bool held = flock.HasBird(kind->id());
        for (size_t n = 0; !held && n < level.birds.size(); ++n) held = level.birds[n] == kind && Has(level, n, flock);
        if (!held) return false;
    }
    return true;
}

int AddMissingFromThreeStarRecords(ZorlanSaveData& save, const std::vector<ZorlanLevel*>& levels) {
    int added = 0;
    for (const ZorlanSaveData::Level& entry : save.levels) {
        if (entry.rating < 3) continue;
        for (const ZorlanLevel* level : levels) {
            if (!level || level->sceneName() != entry.id) continue;
            for (size_t n = 0; n < level->birds.size(); ++n) {
                // Only missing ids are added and counted: four birds with three held adds one.
                if (Has(*level, n, save.flock)) continue;
                save.flock.AddBird(level->GetBirdId(static_cast<int>(n)));
                ++added;
            }
            break;
        }
    }
    return added;
}

}  // namespace collected_birds

#pragma once
// Which of a level's birds the player has: the one rule that the map's cards, the level panels'
// "all birds" checks and the flock viewer share. A level's bird number n is collected when the
// saved flock holds its id (`ZorlanLevel::GetBirdId(n)`), wild birds and bosses alike.
#include <cstddef>
#include <vector>

#include "levels/save_data.h"

class BirdData;
class ZorlanLevel;

namespace collected_birds {

bool Has(const ZorlanLevel& level, size_t birdNum, const ZorlanSaveData::Flock& flock);
// The kinds of the level's collected birds, in the level's order.
std::vector<BirdData*> Of(const ZorlanLevel& level, const ZorlanSaveData::Flock& flock);
// Every kind the level requires is held by one of the level's own birds of that kind (a kind id
// in the flock counts as it is).
bool HasAll(const ZorlanLevel& level, const ZorlanSaveData::Flock& flock);
// A three-star run recruited every bird of its level: saves written before bosses were recorded
// lack their ids, so a three-star record adds any of its level's ids the flock is missing.
// Returns how many ids were added.
int AddMissingFromThreeStarRecords(ZorlanSaveData& save, const std::vector<ZorlanLevel*>& levels);

}  // namespace collected_birds

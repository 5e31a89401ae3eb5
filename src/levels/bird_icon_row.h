#pragma once
// The bird icons of a level panel: the boss's own icon and a row of icons for the other kinds.
#include <vector>

#include "levels/collectable_bird_icon.h"
#include "platform/core/ref.h"

class ZorlanLevel;

namespace bird_icon_row {

// Hides every icon of the row and the boss icon.
void HideAll(const engine::Ref<CollectableBirdIcon>& bossIcon, const std::vector<engine::Ref<CollectableBirdIcon>>& birdIcons);

// Shows one icon per bird kind of the level in order: the boss on `bossIcon`, the others on the
// next icon of the row. The bird at position i (the boss counted too) is flocked when
// i < `collectedCount`, and also ticked collected when `tickCollected`. A kind with no icon left
// in the row is skipped with a warning. The row's parent is shown only when it holds a bird.
void Place(const ZorlanLevel& level, int collectedCount, bool tickCollected, const engine::Ref<CollectableBirdIcon>& bossIcon,
           const std::vector<engine::Ref<CollectableBirdIcon>>& birdIcons);

}  // namespace bird_icon_row

/*
 * Turns a level's bird list and a collected count into icon states on a panel. Place never hides a
 * single icon, so the panels call HideAll first and then Place; otherwise icons from an earlier
 * fill could stay visible.
 */
#include "levels/bird_icon_row.h"

#include <fmt/format.h>

#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace bird_icon_row {

namespace {
void Show(CollectableBirdIcon& icon, const BirdData& kind, bool flocked, bool collected) {
    icon.gameObject().SetActive(true);
    icon.SetBirdIcon(kind.icon);
    icon.SetIsCollected(collected);
    icon.SetIsFlocked(flocked);
}
}  // namespace

void HideAll(const engine::Ref<CollectableBirdIcon>& bossIcon, const std::vector<engine::Ref<CollectableBirdIcon>>& birdIcons) {
    for (const auto& icon : birdIcons)
        if (icon) icon->gameObject().SetActive(false);
    if (bossIcon) bossIcon->gameObject().SetActive(false);
}

void Place(const ZorlanLevel& level, int collectedCount, bool tickCollected, const engine::Ref<CollectableBirdIcon>& bossIcon,
           const std::vector<engine::Ref<CollectableBirdIcon>>& birdIcons) {
    size_t next = 0;
    int placed = 0;
    for (size_t i = 0; i < level.birds.size(); ++i) {
        const BirdData* kind = level.birds[i];
        if (!kind) continue;
        // The count is read as a prefix of the list: with a count of 2, positions 0 and 1 are
        // earned and position 2 is not. Empty slots and the boss use up a position too.
        const bool earned = static_cast<int>(i) < collectedCount;
        if (kind->isBoss) {
            if (bossIcon) Show(*bossIcon, *kind, earned, tickCollected && earned);
            continue;
        }
        while (next < birdIcons.size() && !birdIcons[next]) ++next;
        // Goes on instead of stopping, because a boss further down the list has its own icon and
        // must still be shown.
        if (next == birdIcons.size()) {
            engine::Debug::LogWarning(fmt::format("{}: no icon left for bird {} of {}", level.name, i, level.birds.size()));
            continue;
        }
        Show(*birdIcons[next++], *kind, earned, tickCollected && earned);
        ++placed;
    }
    // The row is reached through its first icon, so without that icon its visibility stays as it
    // was. A level with only a boss places 0 birds and hides the row.
    if (birdIcons.empty() || !birdIcons.front()) return;
    if (engine::Transform* row = birdIcons.front()->transform().parent()) row->gameObject().SetActive(placed > 0);
}

}  // namespace bird_icon_row

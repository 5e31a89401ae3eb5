/*
 * Gathers the spawn points once on waking and answers nearest-point queries by a linear scan of
 * that list. Objects added or activated later are not picked up.
 */
#include "flock/bird_safe_spawns.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

// Every active transform below `parent`, at all depths, in hierarchy order.
void GatherActive(const engine::Transform& parent, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : parent.children()) {
        // Skipping an inactive child also skips everything below it.
        if (!child->gameObject().activeInHierarchy()) continue;
        out.emplace_back(child);
        GatherActive(*child, out);
    }
}

}  // namespace

void BirdSafeSpawns::Awake() {
    if (BirdSafeSpawns* live = main.get().get(); live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
    safeSpawnList.clear();
    GatherActive(transform(), safeSpawnList);
}

engine::Vector3 BirdSafeSpawns::GetClosestSpawn(const engine::Vector3& position) const {
    engine::Vector3 closest = position;
    // Kept as a square so that no root is needed per point. The comparison is strict: a point
    // exactly 200 away is not taken, and of two equally near ones the earlier wins.
    float closestSqr = 40000;  // 200 units
    for (const auto& spawn : safeSpawnList) {
        const engine::Transform* point = spawn.get();
        if (!point) continue;
        const engine::Vector3 at = point->position();
        const float sqr = (at - position).sqrMagnitude();
        if (sqr < closestSqr) {
            closestSqr = sqr;
            closest = at;
        }
    }
    return closest;
}

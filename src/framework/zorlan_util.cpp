/*
 * Measures how open the terrain is by casting rays in a ring around a point. One query averages
 * the hit distances; the other smooths them over neighbouring rays and returns the direction with
 * the best sum. A miss counts as -999 in both, so it lowers a result instead of raising it.
 */
#include "framework/utilities.h"

#include "platform/physics/physics.h"

int ZorlanUtil::SmoothFloatArray(const std::vector<float>& a) {
    const int n = static_cast<int>(a.size());
    int best = -1;
    float bestValue = -999;
    for (int i = 0; i < n; ++i) {
        // Mod closes the ring: with 4 entries, index 0 adds entries 3 and 1. One miss beside hits
        // of 10 and 12 gives -977, which still beats the starting -999; two misses cannot.
        float s = a[i] + a[TovUtil::Mod(i - 1, n)] + a[TovUtil::Mod(i + 1, n)];
        if (s > bestValue) {
            bestValue = s;
            best = i;
        }
    }
    return best;
}

namespace {
float CastDistance(const engine::Vector3& origin, const engine::Vector3& direction, int layerMask) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, hit, 999, layerMask, engine::QueryTriggerInteraction::Ignore))
        return hit.distance;
    return -999;
}
}  // namespace

float ZorlanUtil::GetAveragedOpenness(const engine::Vector3& pos, int layerMask, int casts) {
    if (casts <= 0) return 0;
    float sum = 0;
    for (int i = 0; i < casts; ++i) {
        // Whole-degree steps: 3 casts look along yaw 0, 120 and 240, each tilted 45 degrees down.
        float yaw = static_cast<float>(i * (360 / casts));
        sum += CastDistance(pos, engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3{0, -1, 1}, layerMask);
    }
    return sum / casts;
}

engine::Vector3 ZorlanUtil::GetMostOpenDirection(const engine::Vector3& pos, int layerMask, int casts) {
    const engine::Vector3 origin = pos + engine::Vector3::up * 0.5f;
    std::vector<float> distances;
    std::vector<engine::Vector3> directions;
    for (int i = 0; i < casts; ++i) {
        float yaw = static_cast<float>(i * (360 / std::max(casts, 1)));
        engine::Vector3 dir = (engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3{0, -0.75f, 1}).normalized();
        distances.push_back(CastDistance(origin, dir, layerMask));
        directions.push_back(dir);
    }
    // Both lists grow in step, so an index into distances also fits directions. Zero casts give
    // -1.
    int index = SmoothFloatArray(distances);
    // Every ray missing leaves no open direction: answer "straight ahead" rather than index past the list.
    return index >= 0 ? directions[index] : engine::Vector3::forward;
}

/*
 * Turns sampled surface points into a k-d tree and runs the nearest-point queries on it. Both
 * queries write their key into the shared sampleBuffer, so one cache cannot serve two threads at
 * once.
 */
#include "flock/perch_cache.h"

#include <algorithm>

#include "platform/math/mathf.h"

using engine::Vector3;

std::unique_ptr<PerchCache> PerchCache::FromSamples(const std::vector<Vector3>& positions,
                                                    const std::vector<Vector3>& normals) {
    // If the lists differ in length, the surplus entries of the longer one are dropped.
    const size_t n = std::min(positions.size(), normals.size());
    std::vector<Tree::Key> keys;
    std::vector<Point> points;
    keys.reserve(n);
    points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = positions[i];
        keys.push_back({p.x, p.y, p.z, 0});
        // A surface tilted by 45 degrees gets about 0.71; the clamp lifts the negative product of
        // an overhang to 0.
        const float upness = engine::Mathf::Clamp01(Vector3::Dot(normals[i].normalized(), Vector3::up));
        points.push_back(Point{VertNode{p, normals[i]}, true, upness});
    }
    return std::make_unique<PerchCache>(std::make_unique<Tree>(std::move(keys), std::move(points)));
}

void PerchCache::SetQuery(const Vector3& pos) {
    if (static_cast<int>(sampleBuffer.size()) < dimensions) sampleBuffer.assign(dimensions, 0.0f);
    sampleBuffer[0] = pos.x;
    sampleBuffer[1] = pos.y;
    sampleBuffer[2] = pos.z;
}

int32_t PerchCache::GetClosestSamples(const Vector3& pos, std::span<Point> resultBuffer, int neighborCount) {
    if (!tree) return 0;
    SetQuery(pos);
    sampleBuffer[3] = 0;
    // The smallest limit wins: 8 neighbours asked, room for 5 and 3 points stored give 3. A
    // negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const size_t wanted =
        std::min({static_cast<size_t>(std::max(neighborCount, 0)), resultBuffer.size(), tree->size()});
    _indices.resize(wanted);
    _distances.resize(wanted);
    const size_t found = tree->Nearest(sampleBuffer.data(), wanted, _indices.data(), _distances.data());
    for (size_t i = 0; i < found; ++i) resultBuffer[i] = tree->values()[_indices[i]];
    return static_cast<int32_t>(found);
}

PerchCache::Point PerchCache::GetClosest(const Vector3& pos) {
    if (!tree) return Point::Null;
    SetQuery(pos);
    uint32_t index = 0;
    float distance = 0;
    if (tree->Nearest(sampleBuffer.data(), 1, &index, &distance) == 0) return Point::Null;
    return tree->values()[index];
}

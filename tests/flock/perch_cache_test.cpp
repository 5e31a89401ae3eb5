// Perch cache queries: no tree, fewer points than asked for, and agreement with a brute-force search.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "flock/perch_cache.h"

using engine::Vector3;

namespace {

// Gives every point the same upward normal, so the points differ in position alone and a test can
// reason by distance.
std::unique_ptr<PerchCache> CacheOf(const std::vector<Vector3>& positions) {
    return PerchCache::FromSamples(positions, std::vector<Vector3>(positions.size(), Vector3::up));
}

}  // namespace

TEST(PerchCache, WithoutATreeNothingIsFound) {
    PerchCache cache;
    const PerchCache::Point closest = cache.GetClosest({1, 2, 3});
    EXPECT_FALSE(closest.isValid);
    EXPECT_EQ(closest.position(), Vector3::zero);
    EXPECT_EQ(closest.normal(), Vector3::zero);
    EXPECT_EQ(closest.priority, 0);

    std::array<PerchCache::Point, 4> buffer{};
    buffer[0].priority = 42;  // marks what a query must leave alone
    // Zero results must leave the caller's buffer as it was, so the mark of 42 has to survive.
    EXPECT_EQ(cache.GetClosestSamples({1, 2, 3}, buffer, 4), 0);
    EXPECT_EQ(buffer[0].priority, 42);
}

TEST(PerchCache, AnEmptyTreeAnswersLikeNoTree) {
    auto cache = CacheOf({});
    EXPECT_FALSE(cache->GetClosest({0, 0, 0}).isValid);
    std::array<PerchCache::Point, 2> buffer{};
    EXPECT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, 2), 0);
}

TEST(PerchCache, AskingForMoreNeighboursThanPointsReturnsThemAllNearestFirst) {
    // Listed as 10, 1 and 5 units from the origin, so the nearest-first answer can't be the input
    // order.
    auto cache = CacheOf({{10, 0, 0}, {1, 0, 0}, {0, 5, 0}});
    std::vector<PerchCache::Point> buffer(10);
    ASSERT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, 10), 3);
    EXPECT_EQ(buffer[0].position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(buffer[1].position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(buffer[2].position(), (Vector3{10, 0, 0}));
    EXPECT_FALSE(buffer[3].isValid) << "nothing written past the results";
}

TEST(PerchCache, NeighbourCountsAreBoundedByTheAskAndTheBuffer) {
    auto cache = CacheOf({{10, 0, 0}, {1, 0, 0}, {0, 5, 0}});
    std::vector<PerchCache::Point> buffer(2);
    // The count is the smallest of ask, buffer and points, and 0 for a negative ask: here min(1,
    // 2, 3) = 1, and further down min(10, 2, 3) = 2.
    EXPECT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, 1), 1);
    EXPECT_EQ(buffer[0].position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, 0), 0);
    EXPECT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, -3), 0);
    // A buffer shorter than the ask is filled, never overrun.
    EXPECT_EQ(cache->GetClosestSamples({0, 0, 0}, buffer, 10), 2);
    EXPECT_EQ(buffer[1].position(), (Vector3{0, 5, 0}));
}

TEST(PerchCache, AnswersMatchABruteForceSearch) {
    // The fixed seed repeats the same points and queries, so a failure can be run again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-100, 100);
    std::vector<Vector3> points(2000);
    for (auto& p : points) p = {coord(rng), coord(rng), coord(rng)};
    auto cache = CacheOf(points);

    std::vector<PerchCache::Point> buffer(5);
    for (int q = 0; q < 200; ++q) {
        const Vector3 pos{coord(rng), coord(rng), coord(rng)};
        std::vector<Vector3> sorted = points;
        // Squared distance sorts the same as distance and saves the root. The check by rank relies
        // on no two of the nearest points being equally far from a query, since a tie could come
        // back in either order.
        std::sort(sorted.begin(), sorted.end(), [&](const Vector3& a, const Vector3& b) {
            return (a - pos).sqrMagnitude() < (b - pos).sqrMagnitude();
        });
        const PerchCache::Point closest = cache->GetClosest(pos);
        ASSERT_TRUE(closest.isValid);
        ASSERT_EQ(closest.position(), sorted[0]) << "query " << q;
        ASSERT_EQ(cache->GetClosestSamples(pos, buffer, 5), 5);
        for (int i = 0; i < 5; ++i) ASSERT_EQ(buffer[i].position(), sorted[i]) << "query " << q << " rank " << i;
    }
}

TEST(PerchCache, PointsFromSamplesPreferSurfacesThatFaceUp) {
    auto cache = PerchCache::FromSamples({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}},
                                         {{0, 3, 0}, {1, 1, 0}, {1, 0, 0}});  // flat, 45°, wall
    // Each query sits right on its sample, so the nearest point is known.
    const auto flat = cache->GetClosest({0, 0, 0});
    const auto slope = cache->GetClosest({10, 0, 0});
    const auto wall = cache->GetClosest({20, 0, 0});
    EXPECT_TRUE(flat.isValid && slope.isValid && wall.isValid);
    // The priority is the upward part of the normal at unit length: {0, 3, 0} gives 3 / 3 = 1, {1,
    // 1, 0} gives 1 / √2 = 0.7071, and the wall gives 0.
    EXPECT_FLOAT_EQ(flat.priority, 1);
    EXPECT_NEAR(slope.priority, 0.7071f, 1e-4f);
    EXPECT_FLOAT_EQ(wall.priority, 0);
    EXPECT_EQ(flat.normal(), (Vector3{0, 3, 0})) << "the gathered normal is kept as it was";
}

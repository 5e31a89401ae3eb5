// The terrain around a course: the corridor stays clear, what is drawn is what rays hit, the
// ground rises away from the course, and a whole level stays within the triangle budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/scatter.h"
#include "content/world/terrain.h"
#include "content/world/terrain_style.h"
#include "platform/math/random.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "support/test_world.h"
#include "content/world/world_fixtures.h"

namespace {

using content::world::TerrainStyle;
using engine::Vector3;
using worldtest::TestCourse;

// A terrain is built from a style, a course and a seed, and then examined from two sides: rays and
// height samples ask the collider, while the world fixtures list the drawn vertices and triangles.
// The parameterised tests repeat this for each biome on the shared test course, with a fresh world
// and terrain every time. The plain tests at the end cover repeatability, mesh reuse and unusual
// courses. Rays need a physics sync after each build.
constexpr uint64_t kSeed = 11;

// A biome by name; "<biome> tight" has the ground end close to the course, so the rim of hills
// around the world's edge reaches the corridor and must be cut away there too.
TerrainStyle StyleFor(std::string name) {
    // The suffix is six characters long, so "canyon tight" looks up "canyon". The ends_with check
    // also keeps the subtraction from going below zero.
    const bool tight = name.ends_with(" tight");
    TerrainStyle style = TerrainStyle::ForBiome(tight ? name.substr(0, name.size() - 6) : name);
    if (tight) style.extent = 50;
    return style;
}

// Members are initialised in the order they are declared, so the world exists before SetUp builds
// the terrain in it, and it is destroyed after the other members.
struct TerrainOfBiome : ::testing::TestWithParam<const char*> {
    testkit::TestWorld t;
    TerrainStyle style = StyleFor(GetParam());
    std::vector<Vector3> course = TestCourse();
    engine::GameObject* terrain = nullptr;

    void SetUp() override {
        terrain = content::world::BuildTerrain(style, course, kSeed);
        engine::Physics::SyncTransforms();
    }
    int GroundMask() const { return engine::LayerMask::GetMask({"Ground"}); }
    // The horizontal unit vector across the course at point i.
    Vector3 Across(size_t i) const {
        // Takes the neighbours on both sides, clamped at the ends. Raising i to 1 before
        // subtracting keeps the unsigned index from wrapping at 0. For neighbours (0, 0, 0) and
        // (0, 0, 20) the result is (1, 0, 0). The two points must differ seen from above, or there
        // is no direction to normalise.
        const Vector3 a = course[std::max<size_t>(i, 1) - 1], b = course[std::min(i + 1, course.size() - 1)];
        return Vector3{b.z - a.z, 0, -(b.x - a.x)}.normalized();
    }
};

TEST_P(TerrainOfBiome, TheGroundLiesAtLeastTheClearanceBelowTheCourseAcrossTheCorridor) {
    // Without the layer the mask would select nothing, and every ray would miss for a misleading
    // reason.
    ASSERT_NE(engine::LayerMask::NameToLayer("Ground"), -1);
    const float half = style.corridorWidth * 0.5f;
    for (size_t i = 0; i < course.size(); ++i)
        for (float side : {-0.98f, -0.5f, 0.f, 0.5f, 0.98f}) {
            // The offset is horizontal, so each ray starts at course height and its hit distance
            // is the clearance itself. The outermost rays stop at 98% of the half width, just
            // short of the corridor's edge.
            const Vector3 from = course[i] + Across(i) * (side * half);
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(from, Vector3::down, hit, 1000, GroundMask()))
                << "no ground under course point " << i << " side " << side << " (or it is above the course)";
            EXPECT_GE(hit.distance, style.clearanceHeight - 1e-3f) << "course point " << i << " side " << side;
        }
}

TEST_P(TerrainOfBiome, NothingDrawnReachesIntoTheCorridor) {
    const float half = style.corridorWidth * 0.5f;
    // Counts the vertices that were really compared, so the test cannot pass merely because
    // nothing lay in the corridor.
    int inside = 0;
    for (const auto& d : worldtest::DrawnMeshes(*terrain))
        for (const Vector3& v : d.mesh->vertices) {
            const Vector3 w = d.toWorld.MultiplyPoint3x4(v);
            const auto near = worldtest::NearestOnCourse(course, w.x, w.z);
            if (near.distance >= half) continue;
            ++inside;
            // The limit follows the course's height at the nearest point: with the course at 35
            // and a clearance of 12, a vertex may reach 23.
            ASSERT_LE(w.y, near.height - style.clearanceHeight + 1e-3f)
                << d.object->name << " vertex at (" << w.x << ", " << w.y << ", " << w.z << ")";
        }
    EXPECT_GT(inside, 100) << "the corridor floor itself is drawn";
}

TEST_P(TerrainOfBiome, TheColliderHitsExactlyTheDrawnGround) {
    auto* collider = terrain->GetComponent<engine::TerrainCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(terrain->layer, engine::LayerMask::NameToLayer("Ground"));
    const engine::Bounds box = collider->bounds();
    // The drawn ground triangles in world space.
    std::vector<std::array<Vector3, 3>> tris;
    for (const auto& d : worldtest::DrawnMeshes(*terrain)) {
        // Tests for a name prefix. Other meshes under the terrain are not ground and would give
        // false heights.
        if (d.object->name.rfind("Chunk", 0) != 0) continue;
        EXPECT_EQ(d.object->layer, terrain->layer);
        EXPECT_LE(d.mesh->triangles().size() / 3, 2u * 64 * 64) << "chunks are at most 64 × 64 cells";
        const auto idx = d.mesh->triangles();
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            tris.push_back({d.toWorld.MultiplyPoint3x4(d.mesh->vertices[size_t(idx[i])]),
                            d.toWorld.MultiplyPoint3x4(d.mesh->vertices[size_t(idx[i + 1])]),
                            d.toWorld.MultiplyPoint3x4(d.mesh->vertices[size_t(idx[i + 2])])});
    }
    // The drawn height under (x, z): the triangle containing it, by barycentric coordinates.
    auto drawnHeight = [&](float x, float z, float& y) {
        for (const auto& tr : tris) {
            const Vector3 &a = tr[0], &b = tr[1], &c = tr[2];
            // Twice the signed area of the triangle seen from above. Near zero it is edge-on and
            // covers no (x, z), and dividing by it would blow up.
            const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::abs(det) < 1e-9f) continue;
            const float l1 = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
            const float l2 = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
            const float l3 = 1 - l1 - l2;
            // The small negative allowance keeps a point on a shared edge from being rejected by
            // both neighbours through rounding. In a triangle with corners (0, 0), (1, 0) and (0,
            // 1), the point (0.25, 0.25) gets weights 0.5, 0.25 and 0.25, so corner heights 2, 4
            // and 6 give 3.5.
            if (l1 < -1e-5f || l2 < -1e-5f || l3 < -1e-5f) continue;
            y = l1 * a.y + l2 * b.y + l3 * c.y;
            return true;
        }
        return false;
    };
    engine::RandomStream rng(3);
    for (int i = 0; i < 60; ++i) {
        // Keeps one unit inside the box, so no ray runs along the terrain's outer edge. The fixed
        // seed gives the same 60 points on every run.
        const float x = rng.Range(box.min().x + 1, box.max().x - 1), z = rng.Range(box.min().z + 1, box.max().z - 1);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({x, box.max().y + 50, z}, Vector3::down, hit, 5000, GroundMask()));
        if (hit.collider != collider) continue;  // a rock stands there
        float y = 0;
        ASSERT_TRUE(drawnHeight(x, z, y)) << "nothing drawn at (" << x << ", " << z << ")";
        EXPECT_NEAR(hit.point.y, y, 1e-2f) << "at (" << x << ", " << z << ")";
    }
}

TEST_P(TerrainOfBiome, TheGroundRisesIntoHillsOrWallsAwayFromTheCourse) {
    float corridor = 0, away = 0;
    int n = 0;
    const float half = style.corridorWidth * 0.5f;
    auto* collider = terrain->GetComponent<engine::TerrainCollider>();
    for (size_t i = 0; i < course.size(); i += 3)
        for (float side : {-1.f, 1.f}) {
            // Added once per side, so both sums have n terms and their difference over n is the
            // mean rise.
            corridor += collider->SampleHeight(course[i]);
            away += collider->SampleHeight(course[i] + Across(i) * (side * (half + 90)));
            ++n;
        }
    EXPECT_GT((away - corridor) / n, style.hillHeight * 0.4f);
}

TEST_P(TerrainOfBiome, TreesAndRocksStandOnTheGround) {
    const auto& field = *terrain->GetComponent<engine::TerrainCollider>()->terrainData;
    // Style and seed must match those used in SetUp, so that the placement is worked out for the
    // ground that was built.
    const content::world::TerrainShape shape(style, kSeed);
    const content::world::CoursePath path(course);
    const auto items = content::world::PlaceScatter(style, shape, field, path.Extended(2 * style.extent), kSeed);
    EXPECT_FALSE(items.empty());
    for (const auto& item : items) {
        const float ground = field.SampleHeight(item.position.x, item.position.z);
        EXPECT_LE(item.position.y, ground) << "floats at (" << item.position.x << ", " << item.position.z << ")";
        // An item may be sunk but not lost: with the ground at 10 and a radius of 2, its position
        // must lie between 4.5 and 10.
        EXPECT_GE(item.position.y, ground - item.radius - 3.5f) << "buried";
    }
}

TEST_P(TerrainOfBiome, AWholeLevelStaysWithinTheTriangleBudget) {
    const int triangles = worldtest::TriangleCount(*terrain);
    const size_t meshes = worldtest::DrawnMeshes(*terrain).size();
    // Recorded in the test report, so the counts can be followed even while they stay within the
    // limits.
    RecordProperty("triangles", triangles);
    RecordProperty("meshes", static_cast<int>(meshes));
    // Room is left for the birds, rings and hazards of the level under ~30k in view.
    EXPECT_LE(triangles, 24000);
    EXPECT_LE(meshes, 80u) << "chunks and their batches, not an object per tree";
}

INSTANTIATE_TEST_SUITE_P(Biomes, TerrainOfBiome,
                         ::testing::Values("forest", "canyon", "jungle", "storm_jungle", "canyon tight"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // space in "canyon tight" has to be replaced.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(Terrain, TheSameSeedGivesTheSameGroundAndAnotherSeedOther) {
    const TerrainStyle style = TerrainStyle::Forest();
    // The vertices are copied out because the world they were built in ends with the call.
    auto vertices = [&](uint64_t seed) {
        testkit::TestWorld t;  // a World of its own, so nothing is shared between the builds
        std::vector<Vector3> all;
        for (const auto& d : worldtest::DrawnMeshes(*content::world::BuildTerrain(style, TestCourse(), seed)))
            all.insert(all.end(), d.mesh->vertices.begin(), d.mesh->vertices.end());
        return all;
    };
    const auto a = vertices(5), b = vertices(5), c = vertices(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Terrain, BuildingTheSameTerrainAgainReusesItsMeshes) {
    testkit::TestWorld t;
    const TerrainStyle style = TerrainStyle::Jungle();
    content::world::BuildTerrain(style, TestCourse(), 5);
    // Taken after the first build, so the same seed must add nothing to it and a different seed
    // must add something.
    const size_t assets = t.world().assets().size();
    engine::GameObject* again = content::world::BuildTerrain(style, TestCourse(), 5);
    EXPECT_EQ(t.world().assets().size(), assets) << "a replayed level must not pile up mesh copies";
    EXPECT_GT(worldtest::TriangleCount(*again), 1000);
    content::world::BuildTerrain(style, TestCourse(), 6);
    EXPECT_GT(t.world().assets().size(), assets) << "another seed is another terrain";
}

TEST(Terrain, CoursesTooShortForAValleyStillGiveGroundBelowThem) {
    testkit::TestWorld t;
    const TerrainStyle style = TerrainStyle::Canyon();
    // No point, one point, and two equal points, which have a length of zero and so give no
    // direction either.
    for (const std::vector<Vector3>& course : {std::vector<Vector3>{}, std::vector<Vector3>{{5, 40, 5}},
                                              std::vector<Vector3>{{5, 40, 5}, {5, 40, 5}}}) {
        engine::GameObject* terrain = content::world::BuildTerrain(style, course, 1);
        engine::Physics::SyncTransforms();
        // With no course the ground is looked for below the origin.
        const Vector3 at = course.empty() ? Vector3{0, 0, 0} : course[0];
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(at, Vector3::down, hit, 1000)) << course.size() << " points";
        EXPECT_GE(hit.distance, style.clearanceHeight - 1e-3f);
        engine::Destroy(terrain);
        // Lets the old ground go before the next course is tried, or a ray could hit the wrong
        // terrain.
        t.Frames(1);
    }
    // At least one message for each of the three courses.
    EXPECT_GE(t.log().Count("needs two points"), 3);
}

TEST(Terrain, AHugeCourseGetsACoarserGridNotAHugeOne) {
    testkit::TestWorld t;
    const TerrainStyle style = TerrainStyle::Forest();
    std::vector<Vector3> course;
    // Each step is 500 km long (3e5 and 4e5 are the legs of a 3-4-5 triangle), so a grid of
    // ordinary cell size would be enormous.
    for (int i = 0; i < 8; ++i) course.push_back(Vector3{i * 3e5f, 40, i * 4e5f});
    engine::GameObject* terrain = content::world::BuildTerrain(style, course, 3);
    ASSERT_NE(terrain, nullptr);
    const auto* ground = terrain->GetComponent<engine::TerrainCollider>();
    ASSERT_NE(ground, nullptr);
    const auto& field = *ground->terrainData;
    // Allows 10% over 262144 samples. The product is formed in double so that a runaway grid fails
    // the check instead of overflowing an int.
    EXPECT_LE(static_cast<double>(field.width()) * field.depth(), 1.1 * (1 << 18));
    // Still ground under the course, the clearance below it.
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(course[3] + Vector3{0, 100, 0}, Vector3::down, hit, 1e6f));
}

}  // namespace

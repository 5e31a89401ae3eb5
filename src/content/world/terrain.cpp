#include "content/world/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/world/course_path.h"
#include "content/world/low_poly.h"
#include "content/world/river.h"
#include "content/world/scatter.h"
#include "content/world/terrain_shape.h"
#include "content/world/world_assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/height_field.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/held_meshes.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content::world {

using engine::GameObject;
using engine::Vector3;

namespace {

// The ground's samples: every cellSize metres over the course's box grown by the style's extent.
struct Ground {
    Vector3 origin;
    int width = 2, depth = 2;
    float cell = 8;
    std::vector<float> heights;  // world heights, row by row along x
    std::vector<float> rel;      // heights above the corridor floor
    std::vector<float> across;   // horizontal distances from the course
};

Ground ShapeGround(const TerrainStyle& style, const CoursePath& path, const CoursePath& shaping,
                   const TerrainShape& shape) {
    Ground g;
    g.cell = std::max(style.cellSize, 0.5f);
    float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
    for (const Vector3& p : path.points()) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
    const float e = std::max(style.extent, style.corridorWidth);
    // A course far larger than any level still gets a bounded grid: coarser cells, not gigabytes.
    constexpr double kMaxSamples = 1 << 18;  // the largest level needs under 100k
    const double samples = ((double(x1) - x0 + 2.0 * e) / g.cell + 2) * ((double(z1) - z0 + 2.0 * e) / g.cell + 2);
    if (samples > kMaxSamples) g.cell = static_cast<float>(g.cell * std::sqrt(samples / kMaxSamples));
    x0 = std::floor((x0 - e) / g.cell) * g.cell, z0 = std::floor((z0 - e) / g.cell) * g.cell;
    g.origin = {x0, 0, z0};
    g.width = std::max(2, static_cast<int>(std::ceil((x1 + e - x0) / g.cell)) + 1);
    g.depth = std::max(2, static_cast<int>(std::ceil((z1 + e - z0) / g.cell)) + 1);

    // Samples this near the corridor bound every triangle a point of the corridor lies on; they all
    // sit at least the clearance under the course, less what the course climbs across one cell.
    const float cutReach = style.corridorWidth * 0.5f + g.cell * 1.5f;
    const float cutMargin = 0.05f + path.maxSlope() * g.cell * 1.5f;
    const size_t n = static_cast<size_t>(g.width * g.depth);
    g.heights.resize(n), g.rel.resize(n), g.across.resize(n);
    const float sizeX = g.cell * (g.width - 1), sizeZ = g.cell * (g.depth - 1);
    for (int z = 0; z < g.depth; ++z)
        for (int x = 0; x < g.width; ++x) {
            const float wx = g.origin.x + x * g.cell, wz = g.origin.z + z * g.cell;
            const CoursePoint near = shaping.Nearest(wx, wz);
            const float border = std::min({x * g.cell, z * g.cell, sizeX - x * g.cell, sizeZ - z * g.cell});
            float h = shape.Height(wx, wz, near, border);
            if (near.distance <= cutReach) h = std::min(h, -cutMargin);
            const size_t i = static_cast<size_t>(z * g.width + x);
            g.rel[i] = h;
            g.across[i] = near.distance;
            g.heights[i] = near.height - style.clearanceHeight + h;
        }
    return g;
}

// The chunks: squares of at most chunkCells cells, each drawn from an object at its centre.
struct Chunks {
    int cells = 16, countX = 1, countZ = 1;
    std::vector<Vector3> centres;

    int Of(const Ground& g, float wx, float wz) const {
        const float size = cells * g.cell;
        const int cx = std::clamp(static_cast<int>((wx - g.origin.x) / size), 0, countX - 1);
        const int cz = std::clamp(static_cast<int>((wz - g.origin.z) / size), 0, countZ - 1);
        return cz * countX + cx;
    }
};

Chunks SplitIntoChunks(const TerrainStyle& style, const Ground& g, const engine::HeightField& field) {
    Chunks c;
    c.cells = std::clamp(style.chunkCells, 1, 64);
    const int cellsX = g.width - 1, cellsZ = g.depth - 1;
    c.countX = (cellsX + c.cells - 1) / c.cells, c.countZ = (cellsZ + c.cells - 1) / c.cells;
    for (int cz = 0; cz < c.countZ; ++cz)
        for (int cx = 0; cx < c.countX; ++cx) {
            const int x1 = std::min(cellsX, (cx + 1) * c.cells), z1 = std::min(cellsZ, (cz + 1) * c.cells);
            const float mx = g.origin.x + g.cell * 0.5f * (cx * c.cells + x1);
            const float mz = g.origin.z + g.cell * 0.5f * (cz * c.cells + z1);
            c.centres.push_back({mx, field.SampleHeight(mx, mz), mz});
        }
    return c;
}

// One chunk's ground: the collider's own triangles, so what is drawn is exactly what rays hit.
LowPolyMesh ChunkGround(const Ground& g, const engine::HeightField& field, const TerrainShape& shape, int cx, int cz,
                        int cells, const Vector3& centre, engine::RandomStream& tint) {
    LowPolyMesh ground;
    const int cellsX = g.width - 1, cellsZ = g.depth - 1;
    Vector3 a, b, c;
    for (int z = cz * cells; z < std::min(cellsZ, (cz + 1) * cells); ++z)
        for (int x = cx * cells; x < std::min(cellsX, (cx + 1) * cells); ++x) {
            const int s00 = z * g.width + x, s01 = s00 + g.width, s11 = s01 + 1, s10 = s00 + 1;
            // The samples at the corners of the cell's two triangles, in the field's order.
            const int corners[2][3] = {{s00, s01, s11}, {s00, s11, s10}};
            for (int k = 0; k < 2; ++k) {
                field.Triangle(2 * (z * cellsX + x) + k, a, b, c);
                float rel = 0, across = 0;
                for (int s : corners[k]) rel += g.rel[size_t(s)] / 3.f, across += g.across[size_t(s)] / 3.f;
                const float ny = Vector3::Cross(b - a, c - a).normalized().y;
                const Vector3 mid = (a + b + c) / 3.f;
                ground.Triangle(a - centre, b - centre, c - centre, shape.Colour(rel, across, ny, mid.x, mid.z, tint));
            }
        }
    return ground;
}

// A terrain's meshes are held by its root (see MeshHolder): emptied when the last terrain showing
// them goes, so every level played does not leave its whole landscape in memory, and found again
// by name when the same terrain is built again (a replay, the map shown again).
engine::Mesh* MeshNamed(const std::string& name, const LowPolyMesh& lp, engine::MeshHolder& owner) {
    return owner.Hold(name, [&](engine::Mesh& mesh) { lp.Fill(mesh); });
}

GameObject* MeshObject(const std::string& name, engine::Transform* parent, const Vector3& position, engine::Mesh* mesh,
                       int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    go->transform().SetPosition(position);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexLitMaterial());
    return go;
}

// A fingerprint of everything the terrain is made from, naming its mesh assets.
uint64_t Fingerprint(const TerrainStyle& style, const std::vector<Vector3>& course, uint64_t seed) {
    uint64_t h = 1469598103934665603ull ^ seed;
    auto mix = [&](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    auto value = [&](const auto& v) { mix(&v, sizeof v); };
    mix(style.name.data(), style.name.size());
    for (float f : {style.cellSize, style.extent, style.corridorWidth, style.clearanceHeight, style.hillHeight})
        value(f);
    value(style.chunkCells), value(style.scatterCount), value(style.biome);
    const GroundPalette& p = style.ground;
    for (const engine::Color* c : {&p.meadow, &p.low, &p.high, &p.rock, &p.crest, &p.bank, &p.water, &p.foliage,
                                   &p.foliageDark, &p.trunk})
        value(*c);
    for (const engine::Color& c : p.bands) value(c);
    for (const Vector3& v : course) value(v);
    return h;
}

}  // namespace

GameObject* BuildTerrain(const TerrainStyle& style, const std::vector<Vector3>& course, uint64_t seed) {
    const CoursePath path(course);
    if (path.points().size() < 2) engine::Debug::LogWarning("BuildTerrain: a course needs two points for a valley");
    const TerrainShape shape(style, seed);
    const CoursePath shaping = path.Extended(std::max(style.extent, style.corridorWidth) * 2);
    const Ground g = ShapeGround(style, path, shaping, shape);
    auto field = std::make_shared<engine::HeightField>(g.width, g.depth, g.cell, g.origin, g.heights);
    const std::string prefix = fmt::format("World/{}/{:016x}/", style.name, Fingerprint(style, course, seed));

    const int layer = GroundLayer();
    GameObject* root = GameObject::Create("Terrain");
    root->layer = layer;
    root->AddComponent<engine::TerrainCollider>(field);
    auto& meshes = *root->AddComponent<engine::MeshHolder>();

    // The trees and rocks, batched per chunk, in the chunk's frame.
    const Chunks chunks = SplitIntoChunks(style, g, *field);
    std::vector<LowPolyMesh> foliage(chunks.centres.size()), rocks(chunks.centres.size());
    engine::RandomStream shapes(seed ^ 0xF0115ull);
    LowPolyMesh one;
    for (const ScatterItem& item : PlaceScatter(style, shape, *field, shaping, seed)) {
        one.Clear();
        AddScatterShape(one, style, item.kind, shapes);
        const size_t c = static_cast<size_t>(chunks.Of(g, item.position.x, item.position.z));
        const float s = item.scale;
        const auto m = engine::Matrix4x4::TRS(item.position - chunks.centres[c],
                                              engine::Quaternion::Euler(0, item.yaw, 0), {s, s, s});
        (IsSolid(item.kind) ? rocks[c] : foliage[c]).Append(one, m);
    }

    engine::RandomStream tint(seed ^ 0xC0104ull);
    for (int cz = 0; cz < chunks.countZ; ++cz)
        for (int cx = 0; cx < chunks.countX; ++cx) {
            const size_t i = static_cast<size_t>(cz * chunks.countX + cx);
            const Vector3 centre = chunks.centres[i];
            const std::string name = fmt::format("Chunk {},{}", cx, cz);
            const LowPolyMesh ground = ChunkGround(g, *field, shape, cx, cz, chunks.cells, centre, tint);
            GameObject* chunk = MeshObject(name, &root->transform(), centre, MeshNamed(prefix + name, ground, meshes), layer);
            // Foliage and rock of a chunk share one mesh; only the rock is solid.
            LowPolyMesh& batch = foliage[i];
            batch.Append(rocks[i], engine::Matrix4x4::identity);
            if (batch.empty()) continue;
            GameObject* scatter =
                MeshObject("Scatter", &chunk->transform(), centre, MeshNamed(prefix + name + " scatter", batch, meshes), layer);
            if (rocks[i].empty()) continue;
            std::vector<int> indices(rocks[i].positions.size());
            for (size_t k = 0; k < indices.size(); ++k) indices[k] = static_cast<int>(k);
            scatter->AddComponent<engine::MeshCollider>(
                std::make_shared<const engine::CollisionMesh>(rocks[i].positions, std::move(indices)));
        }

    if (shape.riverHalfWidth() > 0) {
        const LowPolyMesh water = RiverMesh(shaping, style, shape.riverHalfWidth() + 3, -TerrainShape::kWaterLevel);
        MeshObject("Water", &root->transform(), {0, 0, 0}, MeshNamed(prefix + "Water", water, meshes), layer);
    }
    return root;
}

}  // namespace content::world

#include "content/world/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/world/course_path.h"
#include "content/world/low_poly.h"
#include "content/world/scatter.h"
#include "content/world/terrain_shape.h"
#include "content/world/world_assets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/physics/height_field.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content::world {

using engine::GameObject;
using engine::Vector3;

namespace {

// The grid: samples every cellSize metres over the course's box grown by the style's extent.
struct Grid {
    Vector3 origin;
    int width = 2, depth = 2;
    float cell = 8;
};

Grid GridAround(const CoursePath& course, const TerrainStyle& style) {
    Grid g;
    g.cell = std::max(style.cellSize, 0.5f);
    float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
    for (const Vector3& p : course.points()) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
    const float e = std::max(style.extent, style.corridorWidth);
    x0 = std::floor((x0 - e) / g.cell) * g.cell, z0 = std::floor((z0 - e) / g.cell) * g.cell;
    g.origin = {x0, 0, z0};
    g.width = std::max(2, static_cast<int>(std::ceil((x1 + e - x0) / g.cell)) + 1);
    g.depth = std::max(2, static_cast<int>(std::ceil((z1 + e - z0) / g.cell)) + 1);
    return g;
}

GameObject* MeshObject(const std::string& name, engine::Transform* parent, const Vector3& position,
                       engine::Mesh* mesh, engine::Material* material, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    go->transform().SetPosition(position);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// The river: a ribbon along the course at the water level, a little wider than its bed, in a few
// strips across so its facets catch the light differently.
void BuildWater(GameObject* root, const CoursePath& shaping, const TerrainStyle& style, const TerrainShape& shape,
                int layer) {
    LowPolyMesh water;
    const float half = shape.riverHalfWidth() + 3.f;
    const float step = 12;
    constexpr int kStrips = 4;
    const int n = std::max(1, static_cast<int>(std::ceil(shaping.length() / step)));
    auto at = [&](int i, int strip) {
        const CoursePoint p = shaping.At(shaping.length() * static_cast<float>(i) / static_cast<float>(n));
        const Vector3 across{p.tangent.z, 0, -p.tangent.x};
        Vector3 q = p.point + across * (half * (2.f * strip / kStrips - 1));
        q.y = p.height - style.clearanceHeight + TerrainShape::kWaterLevel;
        return q;
    };
    engine::RandomStream rng(7);
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < kStrips; ++s) {
            const Vector3 a0 = at(i, s), b0 = at(i, s + 1), a1 = at(i + 1, s), b1 = at(i + 1, s + 1);
            const Vector3 below = a0 - Vector3{0, 1, 0};
            // The middle of the river a touch lighter than its edges.
            const float mid = 1.f - std::abs((s + 0.5f) / kStrips * 2 - 1);
            const engine::Color c = Shade(style.ground.water, 0.92f + 0.14f * mid);
            water.OutwardTriangle(a0, a1, b1, below, Jitter(c, rng, 0.03f));
            water.OutwardTriangle(a0, b1, b0, below, Jitter(c, rng, 0.03f));
        }
    MeshObject("Water", &root->transform(), {0, 0, 0}, water.Build("World/" + style.name + "/Water"),
               VertexLitMaterial(), layer);
}

}  // namespace

GameObject* BuildTerrain(const TerrainStyle& style, const std::vector<Vector3>& course, uint64_t seed) {
    const CoursePath path(course);
    if (path.points().size() < 2) engine::Debug::LogWarning("BuildTerrain: a course needs two points for a valley");
    const TerrainShape shape(style, seed);
    const Grid grid = GridAround(path, style);
    const CoursePath shaping = path.Extended(std::max(style.extent, style.corridorWidth) * 2);
    const float halfWidth = style.corridorWidth * 0.5f;
    // Samples this near the corridor bound every triangle a point of the corridor lies on; they all
    // sit at least the clearance under the course, less what the course climbs across one cell.
    const float cutReach = halfWidth + grid.cell * 1.5f;
    const float cutMargin = 0.05f + path.maxSlope() * grid.cell * 1.5f;

    std::vector<float> heights(static_cast<size_t>(grid.width * grid.depth));
    std::vector<float> rel(heights.size()), across(heights.size());
    const float sizeX = grid.cell * (grid.width - 1), sizeZ = grid.cell * (grid.depth - 1);
    for (int z = 0; z < grid.depth; ++z)
        for (int x = 0; x < grid.width; ++x) {
            const float wx = grid.origin.x + x * grid.cell, wz = grid.origin.z + z * grid.cell;
            const CoursePoint near = shaping.Nearest(wx, wz);
            const float border = std::min({x * grid.cell, z * grid.cell, sizeX - x * grid.cell, sizeZ - z * grid.cell});
            float h = shape.Height(wx, wz, near, border);
            if (near.distance <= cutReach) h = std::min(h, -cutMargin);
            const size_t i = static_cast<size_t>(z * grid.width + x);
            rel[i] = h;
            across[i] = near.distance;
            heights[i] = near.height - style.clearanceHeight + h;
        }
    auto field = std::make_shared<engine::HeightField>(grid.width, grid.depth, grid.cell, grid.origin, heights);

    const int layer = GroundLayer();
    GameObject* root = GameObject::Create("Terrain");
    root->layer = layer;
    root->AddComponent<engine::TerrainCollider>(field);

    // Scatter first, so each chunk gets its own batch.
    const int chunkCells = std::clamp(style.chunkCells, 1, 64);
    const int cellsX = grid.width - 1, cellsZ = grid.depth - 1;
    const int chunksX = (cellsX + chunkCells - 1) / chunkCells, chunksZ = (cellsZ + chunkCells - 1) / chunkCells;
    const float chunkSize = chunkCells * grid.cell;
    auto chunkOf = [&](float wx, float wz) {
        const int cx = std::clamp(static_cast<int>((wx - grid.origin.x) / chunkSize), 0, chunksX - 1);
        const int cz = std::clamp(static_cast<int>((wz - grid.origin.z) / chunkSize), 0, chunksZ - 1);
        return cz * chunksX + cx;
    };
    std::vector<LowPolyMesh> foliage(static_cast<size_t>(chunksX * chunksZ)), rocks(foliage.size());
    std::vector<Vector3> centres(foliage.size());
    for (int cz = 0; cz < chunksZ; ++cz)
        for (int cx = 0; cx < chunksX; ++cx) {
            const int x1 = std::min(cellsX, (cx + 1) * chunkCells), z1 = std::min(cellsZ, (cz + 1) * chunkCells);
            const float mx = grid.origin.x + grid.cell * 0.5f * (cx * chunkCells + x1);
            const float mz = grid.origin.z + grid.cell * 0.5f * (cz * chunkCells + z1);
            centres[static_cast<size_t>(cz * chunksX + cx)] = {mx, field->SampleHeight(mx, mz), mz};
        }
    engine::RandomStream shapes(seed ^ 0xF0115ull);
    LowPolyMesh one;
    for (const ScatterItem& item : PlaceScatter(style, shape, *field, shaping, seed)) {
        one.Clear();
        AddScatterShape(one, style, item.kind, shapes);
        const size_t c = static_cast<size_t>(chunkOf(item.position.x, item.position.z));
        const auto m = engine::Matrix4x4::TRS(item.position - centres[c], engine::Quaternion::Euler(0, item.yaw, 0),
                                              {item.scale, item.scale, item.scale});
        (IsSolid(item.kind) ? rocks[c] : foliage[c]).Append(one, m);
    }

    engine::RandomStream tint(seed ^ 0xC0104ull);
    engine::Material* material = VertexLitMaterial();
    LowPolyMesh ground;
    Vector3 a, b, c;
    for (int cz = 0; cz < chunksZ; ++cz)
        for (int cx = 0; cx < chunksX; ++cx) {
            const size_t index = static_cast<size_t>(cz * chunksX + cx);
            const Vector3 centre = centres[index];
            ground.Clear();
            for (int z = cz * chunkCells; z < std::min(cellsZ, (cz + 1) * chunkCells); ++z)
                for (int x = cx * chunkCells; x < std::min(cellsX, (cx + 1) * chunkCells); ++x) {
                    const int cell = z * cellsX + x;
                    // The collider's own triangles, so what is drawn is exactly what rays hit.
                    const int s00 = z * grid.width + x, s01 = s00 + grid.width, s11 = s01 + 1, s10 = s00 + 1;
                    const int corners[2][3] = {{s00, s01, s11}, {s00, s11, s10}};
                    for (int k = 0; k < 2; ++k) {
                        field->Triangle(2 * cell + k, a, b, c);
                        const auto* q = corners[k];
                        const float r = (rel[size_t(q[0])] + rel[size_t(q[1])] + rel[size_t(q[2])]) / 3.f;
                        const float d = (across[size_t(q[0])] + across[size_t(q[1])] + across[size_t(q[2])]) / 3.f;
                        const float ny = Vector3::Cross(b - a, c - a).normalized().y;
                        const Vector3 mid = (a + b + c) / 3.f;
                        ground.Triangle(a - centre, b - centre, c - centre, shape.Colour(r, d, ny, mid.x, mid.z, tint));
                    }
                }
            const std::string name = "Chunk " + std::to_string(cx) + "," + std::to_string(cz);
            GameObject* chunk = MeshObject(name, &root->transform(), centre,
                                           ground.Build("World/" + style.name + "/" + name), material, layer);
            // One batch per chunk: foliage and rock of a chunk go into the same mesh.
            LowPolyMesh& batch = foliage[index];
            const int solid = rocks[index].triangleCount();
            if (solid > 0) batch.Append(rocks[index], engine::Matrix4x4::identity);
            if (batch.empty()) continue;
            GameObject* scatter = MeshObject("Scatter", &chunk->transform(), centre,
                                             batch.Build("World/" + style.name + "/" + name + " scatter"), material, layer);
            if (solid > 0) {
                std::vector<int> indices(rocks[index].positions.size());
                for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
                scatter->AddComponent<engine::MeshCollider>(
                    std::make_shared<const engine::CollisionMesh>(rocks[index].positions, std::move(indices)));
            }
        }
    if (shape.riverHalfWidth() > 0) BuildWater(root, shaping, style, shape, layer);
    return root;
}

}  // namespace content::world

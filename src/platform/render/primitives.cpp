/*
 * Generates simple meshes in code and builds scene objects that show them. Each builder appends
 * vertices, normals and texture coordinates in step, then hands over an index list wound clockwise
 * as seen from the visible side. The finished mesh is kept in the current World's assets under a
 * name made from its type, so later requests find it instead of building again. Objects made here
 * share that mesh and one default material.
 */
#include "platform/render/primitives.h"

#include <array>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

namespace engine {

namespace {

const char* NameOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Plane: return "Plane";
    }
    return "Primitive";
}

// Adds a quad with corners a, b, c, d (clockwise seen from the front) and a flat normal.
void AddQuad(Mesh& m, std::vector<int>& tris, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Read before the vertices go in, so the indices point at this quad's own corners: the second
    // quad of a cube has base 4 and uses 4, 5, 6 and 4, 6, 7.
    const int base = m.vertexCount();
    // The corner order decides the facing: for the cube's first face, (0,1,0) × (1,1,0) gives
    // (0,0,-1), pointing out of the box. Reversing the corners would flip both the normal and the
    // winding.
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    for (const Vector3& v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    m.uv.insert(m.uv.end(), {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Faces share no vertices, because each corner needs a different normal per face; the cube
// therefore has 24 vertices, not 8.
void BuildCube(Mesh& m) {
    std::vector<int> tris;
    const float h = 0.5f;
    // Each face seen from outside: bottom-left, top-left, top-right, bottom-right.
    AddQuad(m, tris, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -z (front)
    AddQuad(m, tris, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +z
    AddQuad(m, tris, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +x
    AddQuad(m, tris, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -x
    AddQuad(m, tris, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +y
    AddQuad(m, tris, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -y
    m.SetTriangles(std::move(tris));
}

void BuildQuad(Mesh& m) {
    std::vector<int> tris;
    AddQuad(m, tris, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    m.SetTriangles(std::move(tris));
}

void BuildPlane(Mesh& m) {
    constexpr int n = 10;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            // Subtracting half of n centres the grid on the origin, so x and z run from -5 to 5 in
            // steps of 1, over 11 × 11 vertices.
            m.vertices.push_back({x - n * 0.5f, 0, z - n * 0.5f});
            m.normals.push_back(Vector3::up);
            m.uv.push_back({static_cast<float>(x) / n, static_cast<float>(z) / n});
        }
    std::vector<int> tris;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // A row holds n + 1 = 11 vertices, so b is the same column one row further: cell x =
            // 2, z = 1 has a = 13 and b = 24.
            int a = z * (n + 1) + x, b = a + n + 1;
            // Seen from above: a (near-left), b (far-left), b+1, a+1 is clockwise.
            tris.insert(tris.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    m.SetTriangles(std::move(tris));
}

void BuildSphere(Mesh& m) {
    constexpr int rings = 12, segments = 24;
    for (int r = 0; r <= rings; ++r) {
        const float phi = Mathf::PI * r / rings;  // 0 at the top
        // The loop includes s == segments, which repeats the position of s = 0 with u = 1 instead
        // of 0; without that seam column the last strip would run the texture backwards.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * Mathf::PI * s / segments;
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m.vertices.push_back(n * 0.5f);
            m.normals.push_back(n);
            m.uv.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    std::vector<int> tris;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            int a = r * (segments + 1) + s, b = a + segments + 1;
            // Rows go downwards here, so the order differs from the plane's to keep the triangles
            // facing outwards. At each pole a row shrinks to nearly one point, leaving one
            // triangle of each cell there with almost no area.
            tris.insert(tris.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    m.SetTriangles(std::move(tris));
}

}  // namespace

Mesh* PrimitiveMesh(PrimitiveType type) {
    const std::string name = std::string("__primitive_") + NameOf(type);
    auto& assets = World::current().assets();
    if (auto* m = assets.Find<Mesh>(name)) return m;
    auto* m = assets.Create<Mesh>(name);
    switch (type) {
        case PrimitiveType::Cube: BuildCube(*m); break;
        case PrimitiveType::Quad: BuildQuad(*m); break;
        case PrimitiveType::Sphere: BuildSphere(*m); break;
        case PrimitiveType::Plane: BuildPlane(*m); break;
    }
    // Has to follow the builders, since the bounds come from the vertices they add.
    m->RecalculateBounds();
    return m;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    auto* go = GameObject::Create(name.empty() ? NameOf(type) : std::move(name), parent);
    go->AddComponent<MeshFilter>(PrimitiveMesh(type));
    auto* r = go->AddComponent<MeshRenderer>();
    auto& assets = World::current().assets();
    Material* def = assets.Find<Material>("Default-Material");
    if (!def) def = Material::Create("Default-Material", Shader::Find("Standard"));
    // Assigned as shared, so the first material() call on this renderer makes a copy and tinting
    // one object leaves the others alone.
    r->SetSharedMaterial(def);
    return go;
}

}  // namespace engine

/*
 * Generates faceted shapes as loose triangles and copies them into engine meshes. The shape
 * functions compute corners and pass them to OutwardTriangle, which settles the winding and hands
 * over to Triangle, where the three parallel arrays grow together. Because of that, the shape code
 * need not care about corner order, only about giving a point on the inner side. Fill then copies
 * the arrays out, leaving the list usable for more shapes. Random variation comes from the
 * caller's stream, so the order of draws is part of the result.
 */
#include "content/world/low_poly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/mesh.h"

namespace content::world {

using engine::Color;
using engine::Vector3;

void LowPolyMesh::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    for (const Vector3* p : {&a, &b, &c}) {
        positions.push_back(*p);
        normals.push_back(n);
        colors.push_back(color);
    }
}

void LowPolyMesh::OutwardTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                                  const Color& color) {
    const Vector3 n = Vector3::Cross(b - a, c - a);
    // A negative dot product means the normal points towards the inside point; swapping two
    // corners reverses it.
    if (Vector3::Dot(n, (a + b + c) / 3.f - inside) < 0)
        Triangle(a, c, b, color);
    else
        Triangle(a, b, c, color);
}

// Normals come from the moved corners, so uneven scaling is handled too. The matrix must not
// mirror, as the kept corner order would then turn facets inside out, and the other mesh must not
// be this one, since the loop rereads its growing size.
void LowPolyMesh::Append(const LowPolyMesh& other, const engine::Matrix4x4& m) {
    for (size_t i = 0; i + 2 < other.positions.size(); i += 3)
        Triangle(m.MultiplyPoint3x4(other.positions[i]), m.MultiplyPoint3x4(other.positions[i + 1]),
                 m.MultiplyPoint3x4(other.positions[i + 2]), other.colors[i]);
}

void LowPolyMesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
}

engine::Mesh* LowPolyMesh::Build(std::string name) const {
    auto* mesh = engine::World::current().assets().Create<engine::Mesh>(std::move(name));
    Fill(*mesh);
    return mesh;
}

void LowPolyMesh::Fill(engine::Mesh& mesh) const {
    mesh.vertices = positions;
    mesh.normals = normals;
    mesh.colors = colors;
    // A reused mesh may hold texture coordinates for a different number of vertices.
    mesh.uv.clear();
    std::vector<int> indices(positions.size());
    // No corner is shared between triangles, so the indices simply count up.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateBounds();
    mesh.MarkModified();
}

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Color Jitter(const Color& c, engine::RandomStream& rng, float amount) {
    // Takes one draw from the stream, so adding or removing a call changes all later random
    // values.
    return Shade(c, 1.f + rng.Range(-amount, amount));
}

Color Desaturate(const Color& c, float amount) {
    const float g = c.grayscale();
    return {c.r + (g - c.r) * amount, c.g + (g - c.g) * amount, c.b + (g - c.b) * amount, c.a};
}

namespace {
// Angle 0 points along +z and 90 along +x; y is a height above the base.
Vector3 Around(const Vector3& base, float radius, float angleDegrees, float y) {
    const float a = angleDegrees * engine::Mathf::Deg2Rad;
    return {base.x + std::sin(a) * radius, base.y + y, base.z + std::cos(a) * radius};
}
}  // namespace

void AddFrustum(LowPolyMesh& m, const Vector3& base, float r0, float r1, float height, int sides, const Color& side,
                const Color& cap, float twist, bool bottomCap) {
    sides = std::max(sides, 3);
    if (bottomCap) {
        // Fanned from one rim corner: two triangles fewer than from the centre.
        const Vector3 above = base + Vector3{0, height, 0}, first = Around(base, r0, twist, 0);
        // Six sides give four triangles. The inside point lies above the cap, which turns them to
        // face down.
        for (int i = 1; i + 1 < sides; ++i) {
            const float a0 = twist + 360.f * i / sides, a1 = twist + 360.f * (i + 1) / sides;
            m.OutwardTriangle(first, Around(base, r0, a0, 0), Around(base, r0, a1, 0), above, Shade(side, 0.8f));
        }
    }
    // Low enough on the axis to lie within a cone as well as a prism.
    const Vector3 inside = base + Vector3{0, height * 0.4f, 0};
    const Vector3 top = base + Vector3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        const float a0 = twist + 360.f * i / sides, a1 = twist + 360.f * (i + 1) / sides;
        const Vector3 b0 = Around(base, r0, a0, 0), b1 = Around(base, r0, a1, 0);
        // Alternate facets a touch lighter and darker, the low-poly look.
        const Color c = Shade(side, i % 2 ? 0.96f : 1.03f);
        // At a zero top radius the two upper corners meet, so one triangle per side reaches the
        // tip and no cap is needed.
        if (r1 <= 0) {
            m.OutwardTriangle(b0, top, b1, inside, c);
            continue;
        }
        const Vector3 t0 = Around(base, r1, a0, height), t1 = Around(base, r1, a1, height);
        m.OutwardTriangle(b0, t0, t1, inside, c);
        m.OutwardTriangle(b0, t1, b1, inside, c);
        // One wedge of the top cap; measuring from the base makes it face up.
        m.OutwardTriangle(top, t1, t0, base, cap);
    }
}

void AddPrism(LowPolyMesh& m, const Vector3& base, float radius, float height, int sides, const Color& side,
              const Color& cap, bool bottomCap, float twist) {
    // AddFrustum takes the twist before the cap flag, the reverse of this function; bool and float
    // convert silently, so a mix-up would still compile.
    AddFrustum(m, base, radius, radius, height, sides, side, cap, twist, bottomCap);
}

void AddBlob(LowPolyMesh& m, const Vector3& center, const Vector3& radii, int detail, float roughness,
             const Color& color, engine::RandomStream& rng, float jitter) {
    // Octahedron faces, split `detail` times into four; shared corners get one random push each so
    // the surface stays closed.
    std::vector<std::array<Vector3, 3>> faces;
    const Vector3 px{1, 0, 0}, nx{-1, 0, 0}, py{0, 1, 0}, ny{0, -1, 0}, pz{0, 0, 1}, nz{0, 0, -1};
    for (const Vector3& y : {py, ny})
        for (auto [a, b] : {std::pair{px, pz}, std::pair{pz, nx}, std::pair{nx, nz}, std::pair{nz, px}})
            faces.push_back({a, b, y});
    // Each pass puts the edge midpoints back on the unit sphere and makes four faces of one: 8,
    // then 32, then 128.
    for (int d = 0; d < detail; ++d) {
        std::vector<std::array<Vector3, 3>> next;
        for (const auto& f : faces) {
            const Vector3 ab = ((f[0] + f[1]) * 0.5f).normalized(), bc = ((f[1] + f[2]) * 0.5f).normalized(),
                          ca = ((f[2] + f[0]) * 0.5f).normalized();
            next.push_back({f[0], ab, ca});
            next.push_back({ab, f[1], bc});
            next.push_back({ca, bc, f[2]});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    // Neighbouring faces compute a shared corner separately and may differ in the last digits;
    // rounding to 1/10000 gives both the same key.
    auto key = [](const Vector3& v) {
        return std::array<long, 3>{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
    };
    std::map<std::array<long, 3>, float> push;
    auto corner = [&](const Vector3& unit) {
        auto [it, added] = push.try_emplace(key(unit), 0.f);
        // Drawn only when the corner is first met: a roughness of 0.2 scales it by 0.8 to 1.2, and
        // later faces reuse that value. Drawing again would open cracks.
        if (added) it->second = 1.f + rng.Range(-roughness, roughness);
        const Vector3 p = unit * it->second;
        return center + Vector3{p.x * radii.x, p.y * radii.y, p.z * radii.z};
    };
    for (const auto& f : faces) {
        const Vector3 a = corner(f[0]), b = corner(f[1]), c = corner(f[2]);
        // Facets facing up catch a little more light in the palette too.
        const float up = (f[0].y + f[1].y + f[2].y) / 3.f;
        // Uses the height of the corners before the push. At detail 0 an upper face averages 1/3
        // and gets a factor of about 0.967, a lower one about 0.913, before the jitter.
        m.OutwardTriangle(a, b, c, center, Jitter(Shade(color, 0.94f + 0.08f * up), rng, jitter));
    }
}

void AddTorus(LowPolyMesh& m, float radius, float tubeRadius, int segments, int tube, const Color& outer,
              const Color& inner) {
    segments = std::max(segments, 3);
    tube = std::max(tube, 3);
    // Here i goes around the ring and j around the tube, with j = 0 on the outermost edge. Index
    // segments or tube comes back to the start angle, so the last facets close the ring without
    // wrapping.
    auto point = [&](int i, int j, Vector3& ringCentre) {
        const float a = 2 * engine::Mathf::PI * i / segments, b = 2 * engine::Mathf::PI * j / tube;
        const Vector3 dir{std::cos(a), std::sin(a), 0};
        ringCentre = dir * radius;
        return ringCentre + dir * (std::cos(b) * tubeRadius) + Vector3{0, 0, std::sin(b) * tubeRadius};
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < tube; ++j) {
            Vector3 c0, c1;
            const Vector3 p00 = point(i, j, c0), p01 = point(i, j + 1, c0), p10 = point(i + 1, j, c1),
                          p11 = point(i + 1, j + 1, c1);
            // The middle of this stretch of tube, not of the ring: facets on the hole's side must
            // face the ring's centre.
            const Vector3 mid = (c0 + c1) * 0.5f;
            // Outside of the ring light, the inside (facing the centre) the second tone.
            const float outward = std::cos(2 * engine::Mathf::PI * (j + 0.5f) / tube);
            // Taken at the facet's middle: with four facets around the tube the cosine is 0.707 or
            // -0.707, giving about 85% or 15% of the outer colour.
            const Color c = Color::Lerp(inner, outer, outward * 0.5f + 0.5f);
            m.OutwardTriangle(p00, p01, p11, mid, c);
            m.OutwardTriangle(p00, p11, p10, mid, c);
        }
}

}  // namespace content::world

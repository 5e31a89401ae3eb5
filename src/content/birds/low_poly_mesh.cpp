/*
 * Collects triangles for procedural shapes and turns them into a flat-shaded mesh asset. Loft,
 * Plate, Spike and Box only work out corner points; they pass each face to Tri with a reference
 * point on its inner side, and Tri settles the winding. Tri appends to the position, normal and
 * colour arrays in step, so three entries in a row are one triangle. Build copies those arrays
 * into the mesh, so shapes added after it need another Build.
 */
#include "content/birds/low_poly_mesh.h"

#include <cmath>
#include <numeric>

#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/mesh.h"

namespace content::birds {

using engine::Color;
using engine::Vector3;

// The cross product of two edges gives the facing. If it points towards `inside`, b and c are
// swapped and the normal negated together, so winding and normal agree. For a=(0,0,0), b=(1,0,0),
// c=(0,1,0) the normal is +z; with inside=(0,0,1) the dot product is -1, so the face is flipped to
// -z.
void LowPolyMesh::Tri(Vector3 a, Vector3 b, Vector3 c, const Color& color, const Vector3& inside) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    if (n.sqrMagnitude() < 1e-14f) return;  // a collapsed face draws nothing
    const Vector3 centre = (a + b + c) / 3.0f;
    if (Vector3::Dot(n, centre - inside) < 0) {
        std::swap(b, c);
        n = -n;
    }
    n = n.normalized();
    for (const Vector3& v : {a, b, c}) {
        vertices_.push_back(v);
        normals_.push_back(n);
        colors_.push_back(color);
    }
}

namespace {
// The half step puts corners on both sides of the top: with 4 segments, corner 0 is at 45 degrees
// and corner 3 at 315.
Vector3 RingPoint(const Ring& r, int i, int segments) {
    // Start at the top so the top/bottom colour split falls on ring edges.
    const float a = engine::Mathf::PI * 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    return r.center + Vector3{std::sin(a) * r.rx, std::cos(a) * r.ry, 0};
}
bool IsPoint(const Ring& r) { return r.rx <= 0 && r.ry <= 0; }
}  // namespace

void LowPolyMesh::Loft(const std::vector<Ring>& rings, int segments) {
    if (rings.size() < 2 || segments < 3) return;
    const Vector3 axisMid = (rings.front().center + rings.back().center) * 0.5f;
    auto colourOf = [&](const Ring& r, const Vector3& centre) { return centre.y >= r.center.y ? r.top : r.bottom; };

    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const Ring &r0 = rings[k], &r1 = rings[k + 1];
        const Vector3 inside = (r0.center + r1.center) * 0.5f;
        for (int i = 0; i < segments; ++i) {
            const int j = (i + 1) % segments;
            const Vector3 a = RingPoint(r0, i, segments), b = RingPoint(r0, j, segments);
            const Vector3 c = RingPoint(r1, i, segments), d = RingPoint(r1, j, segments);
            // A point ring lends its colours only when both rings are points; otherwise the ring
            // with an extent decides.
            const Ring& shade = IsPoint(r0) ? r1 : r0;
            const Color col = colourOf(shade, (a + b + c + d) * 0.25f);
            // Each quad is split along a-d. Where one ring is a point, its half of the quad would
            // collapse, so only the other triangle is made, reaching to the centre.
            if (!IsPoint(r0)) Tri(a, b, IsPoint(r1) ? r1.center : d, col, inside);
            if (!IsPoint(r1)) Tri(IsPoint(r0) ? r0.center : a, d, c, col, inside);
        }
    }
    // Caps on open ends.
    for (const Ring* end : {&rings.front(), &rings.back()}) {
        if (IsPoint(*end)) continue;
        // A cap lies in the plane of its own centre, so that centre could not tell the two sides
        // apart; a point halfway towards the middle of the axis can.
        const Vector3 inside = Vector3::Lerp(end->center, axisMid, 0.5f);
        for (int i = 0; i < segments; ++i) {
            const Vector3 a = RingPoint(*end, i, segments), b = RingPoint(*end, (i + 1) % segments, segments);
            Tri(end->center, a, b, colourOf(*end, (a + b) * 0.5f), inside);
        }
    }
}

void LowPolyMesh::Plate(const std::vector<Vector3>& outline, float ridge, const Color& topColor,
                        const Color& bottomColor) {
    if (outline.size() < 3) return;
    const Vector3 hub = std::accumulate(outline.begin(), outline.end(), Vector3::zero) / static_cast<float>(outline.size());
    // The underside gets half the relief: a ridge of 0.04 lifts the top hub by 0.04 and lowers the
    // bottom hub by 0.02.
    const Vector3 upHub = hub + Vector3{0, ridge, 0}, downHub = hub - Vector3{0, ridge * 0.5f, 0};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % outline.size()];
        Tri(upHub, a, b, topColor, hub - Vector3{0, 1, 0});
        Tri(downHub, a, b, bottomColor, hub + Vector3{0, 1, 0});
    }
}

void LowPolyMesh::Spike(const Vector3& base, const Vector3& dir, float radius, float height, int sides,
                        const Color& color) {
    const Vector3 axis = dir.normalized();
    // A cross product with a parallel vector is zero, so a nearly vertical axis is crossed with
    // right instead of up.
    Vector3 side = Vector3::Cross(axis, std::abs(axis.y) < 0.9f ? Vector3::up : Vector3::right).normalized();
    const Vector3 other = Vector3::Cross(axis, side);
    const Vector3 tip = base + axis * height;
    const Vector3 inside = base + axis * (height * 0.25f);
    std::vector<Vector3> rim;
    for (int i = 0; i < sides; ++i) {
        const float a = engine::Mathf::PI * 2 * static_cast<float>(i) / static_cast<float>(sides);
        rim.push_back(base + (side * std::cos(a) + other * std::sin(a)) * radius);
    }
    for (int i = 0; i < sides; ++i) {
        const Vector3 &a = rim[i], &b = rim[(i + 1) % sides];
        Tri(tip, a, b, color, inside);
        // The base is turned against a point beyond the tip, so it faces away from the spike.
        Tri(base, a, b, color, inside + axis * height);
    }
}

void LowPolyMesh::Box(const Vector3& c, const Vector3& s, const Color& color) {
    const Vector3 h = s * 0.5f;
    // Each 0 or 1 picks the low or high side on one axis.
    auto p = [&](int x, int y, int z) {
        return c + Vector3{x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z};
    };
    const int faces[6][4][3] = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                                {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
                                {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}};
    for (auto& f : faces) {
        const Vector3 a = p(f[0][0], f[0][1], f[0][2]), b = p(f[1][0], f[1][1], f[1][2]);
        const Vector3 d = p(f[2][0], f[2][1], f[2][2]), e = p(f[3][0], f[3][1], f[3][2]);
        Tri(a, b, d, color, c);
        Tri(a, d, e, color, c);
    }
}

engine::Mesh* LowPolyMesh::Build(std::string name) const {
    auto* mesh = engine::World::current().assets().Create<engine::Mesh>(std::move(name));
    mesh->vertices = vertices_;
    mesh->normals = normals_;
    mesh->colors = colors_;
    std::vector<int> indices(vertices_.size());
    // No vertex is shared between faces, so the index list is simply 0, 1, 2 and so on.
    std::iota(indices.begin(), indices.end(), 0);
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    mesh->MarkModified();
    return mesh;
}

std::vector<Vector3> MirrorX(std::vector<Vector3> points) {
    // Mirroring reverses the direction of the outline; Plate can still take it, since Tri orders
    // the corners of each face itself.
    for (auto& p : points) p.x = -p.x;
    return points;
}

}  // namespace content::birds

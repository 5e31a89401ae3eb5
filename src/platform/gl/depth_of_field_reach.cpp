/*
 * Works out on the CPU how strongly depth of field can blur a mesh in view. MeshParts splits a
 * mesh into boxes in mesh space, TransformBounds carries a box into world space, NearestEyeDepth
 * finds the least depth at which the view volume meets it, and DofRadiusPixels turns a depth into
 * a blur radius. They share no state, but NearestEyeDepth needs its box in world space.
 */
#include "platform/gl/depth_of_field_reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/gl/frame_settings.h"
#include "platform/math/vector4.h"
#include "platform/render/mesh.h"

namespace engine {

// The floors on aperture, z and the last factor keep the divisor positive. With focalLength 50,
// aperture 2, focusDistance 10 and z 2.5, coc is about 0.000377 and the gain makes it 0.0151 of
// the full radius, or 0.17 pixels of 1920. z must be finite: infinity gives NaN.
float DofRadiusPixels(const DepthOfFieldPassSettings& dof, float z, float pixels) {
    const float fl = dof.focalLength * 0.001f;
    const float aperture = std::max(dof.aperture, 0.1f);
    z = std::max(z, 1e-4f);
    const float coc = std::abs(fl * fl * (z - dof.focusDistance) / (z * aperture * std::max(dof.focusDistance - fl, 1e-3f)));
    return std::clamp(coc * kDofCocGain, 0.f, 1.f) * kDofMaxRadiusUv * pixels;
}

namespace {

// A convex polygon in view space (x right, y up, z the eye depth). A quad clipped by six planes
// has at most ten corners.
struct Polygon {
    std::array<Vector3, 12> p;
    int n = 0;
};

// Keeps the part of `poly` where dot(plane.xyz, p) + plane.w >= 0 (Sutherland-Hodgman).
void Clip(Polygon& poly, const Vector4& plane) {
    Polygon out;
    auto side = [&](const Vector3& p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w; };
    // One edge adds at most two points, so the size test keeps the writes inside out.p.
    for (int i = 0; i < poly.n && out.n + 2 <= int(out.p.size()); ++i) {
        const Vector3 &a = poly.p[i], &b = poly.p[(i + 1) % poly.n];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out.p[out.n++] = a;
        // The signs differ here, so sa - sb is never zero. With sa = 1 and sb = -3 the crossing
        // lies a quarter of the way to b.
        if ((sa >= 0) != (sb >= 0)) out.p[out.n++] = a + (b - a) * (sa / (sa - sb));
    }
    poly = out;
}

}  // namespace

float NearestEyeDepth(const Bounds& box, const ViewVolume& v) {
    auto toView = [&](const Vector3& world) {
        const Vector3 d = world - v.eye;
        return Vector3{Vector3::Dot(d, v.right), Vector3::Dot(d, v.up), Vector3::Dot(d, v.forward)};
    };
    Vector3 corner[8];
    // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side. The face table relies on
    // this: {0, 2, 6, 4} walks round the low x face.
    for (int i = 0; i < 8; ++i)
        corner[i] = toView(box.center + Vector3{i & 1 ? box.extents.x : -box.extents.x,
                                                i & 2 ? box.extents.y : -box.extents.y,
                                                i & 4 ? box.extents.z : -box.extents.z});
    const Vector4 planes[6] = {{0, 0, 1, -v.nearPlane},         {0, 0, -1, v.farPlane},
                               {-1, 0, v.tanHalfWidth, 0},      {1, 0, v.tanHalfWidth, 0},
                               {0, -1, v.tanHalfHeight, 0},     {0, 1, v.tanHalfHeight, 0}};
    // The minimum of a linear function over box ∩ frustum lies on a vertex of it: either on a face
    // of the box (a corner of that face clipped to the frustum) or a frustum corner inside the box.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& face : faces) {
        Polygon poly;
        for (int k : face) poly.p[poly.n++] = corner[k];
        for (const Vector4& plane : planes) {
            Clip(poly, plane);
            if (poly.n == 0) break;
        }
        for (int i = 0; i < poly.n; ++i) nearest = std::min(nearest, poly.p[i].z);
    }
    // Needed when the box surrounds the near end of the frustum: no face then reaches the near
    // plane, yet the answer is nearPlane. The test runs in world space, where the box is
    // axis-aligned.
    const Vector3 lo = box.min(), hi = box.max();
    for (float z : {v.nearPlane, v.farPlane})
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f}) {
                const Vector3 p = v.eye + v.right * (sx * z * v.tanHalfWidth) + v.up * (sy * z * v.tanHalfHeight) +
                                  v.forward * z;
                if (p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z)
                    nearest = std::min(nearest, z);
            }
    return nearest;
}

std::vector<Bounds> MeshParts(const Mesh& mesh) {
    const auto& v = mesh.vertices;
    if (v.empty()) return {};
    Vector3 lo = v[0], hi = v[0];
    for (const Vector3& p : v) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    constexpr int kCells = 4;
    const Vector3 size = hi - lo;
    auto cellOf = [&](float x, float from, float extent) {
        // With from 0 and extent 8, x = 5 gives cell 2 and x = 8 gives 4, clamped to 3. A flat
        // axis uses cell 0, which avoids a division by zero.
        return extent > 0 ? std::clamp(int((x - from) / extent * kCells), 0, kCells - 1) : 0;
    };
    struct Cell {
        Vector3 lo, hi;
        bool used = false;
    };
    std::array<Cell, kCells * kCells * kCells> cells;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            const Vector3 &a = v[size_t(tri[i])], &b = v[size_t(tri[i + 1])], &c = v[size_t(tri[i + 2])];
            const Vector3 mid = (a + b + c) * (1.f / 3.f);
            Cell& cell = cells[size_t(cellOf(mid.x, lo.x, size.x) + kCells * (cellOf(mid.y, lo.y, size.y) +
                                                                             kCells * cellOf(mid.z, lo.z, size.z)))];
            // The midpoint picks one cell, but that cell's box grows round all three corners, so
            // boxes may overlap.
            const Vector3 tlo = Vector3::Min(a, Vector3::Min(b, c)), thi = Vector3::Max(a, Vector3::Max(b, c));
            cell.lo = cell.used ? Vector3::Min(cell.lo, tlo) : tlo;
            cell.hi = cell.used ? Vector3::Max(cell.hi, thi) : thi;
            cell.used = true;
        }
    }
    std::vector<Bounds> parts;
    for (const Cell& cell : cells)
        if (cell.used) parts.push_back(Bounds::FromMinMax(cell.lo, cell.hi));
    return parts;
}

Bounds TransformBounds(const Bounds& box, const Matrix4x4& m) {
    const Vector3 centre = m.MultiplyPoint3x4(box.center);
    Vector3 extents;
    for (int r = 0; r < 3; ++r) {
        // Absolute values add the reach of each box axis whatever its sign: a cube of extents 1
        // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
        const float e = std::abs(m(r, 0)) * box.extents.x + std::abs(m(r, 1)) * box.extents.y + std::abs(m(r, 2)) * box.extents.z;
        (r == 0 ? extents.x : r == 1 ? extents.y : extents.z) = e;
    }
    return {centre, extents};
}

}  // namespace engine

/*
 * Stores a terrain grid and answers height, normal, box and ray queries on it in local space. The
 * constructor repairs its input and records a height range per cell, which lets later queries skip
 * cells without touching their triangles. Sampling and ray tests split each cell along the same
 * diagonal, so a sampled height lies on the surface a ray hits. Stored heights leave out origin.y,
 * while the cell ranges and bounds include it.
 */
#include "platform/physics/height_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/primitives.h"

namespace engine {

HeightField::HeightField(int width, int depth, float cellSize, const Vector3& origin, std::vector<float> heights)
    : width_(width), depth_(depth), cellSize_(cellSize), origin_(origin), heights_(std::move(heights)) {
    // Writing the test as !(cellSize_ > 0) also catches NaN. At least one cell must exist, since
    // later code clamps cell indices to 0..cells - 1.
    if (width_ < 2 || depth_ < 2 || !(cellSize_ > 0)) {
        Debug::LogError("HeightField " + std::to_string(width) + " x " + std::to_string(depth) + " with cell size " +
                        std::to_string(cellSize) + " is too small; using a flat 2 x 2 grid");
        width_ = std::max(width_, 2);
        depth_ = std::max(depth_, 2);
        if (!(cellSize_ > 0)) cellSize_ = 1;
    }
    const size_t wanted = static_cast<size_t>(width_) * depth_;
    if (heights_.size() != wanted) {
        Debug::LogError("HeightField " + std::to_string(width_) + " x " + std::to_string(depth_) + " got " +
                        std::to_string(heights_.size()) + " heights; the missing ones are 0");
        // Resizing fills a short list with zeros and cuts a long one. The size wanted comes from
        // the repaired width and depth, so every later index stays in range.
        heights_.resize(wanted, 0.0f);
    }
    const int cells = (width_ - 1) * (depth_ - 1);
    cellMin_.resize(cells);
    cellMax_.resize(cells);
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (int z = 0; z + 1 < depth_; ++z)
        for (int x = 0; x + 1 < width_; ++x) {
            const float h[4] = {heights_[z * width_ + x], heights_[z * width_ + x + 1], heights_[(z + 1) * width_ + x],
                                heights_[(z + 1) * width_ + x + 1]};
            const int cell = z * (width_ - 1) + x;
            // Both triangles of a cell are flat between its corners, so the four corner heights
            // bound the whole surface there.
            cellMin_[cell] = origin_.y + *std::min_element(h, h + 4);
            cellMax_[cell] = origin_.y + *std::max_element(h, h + 4);
            lo = std::min(lo, cellMin_[cell]);
            hi = std::max(hi, cellMax_[cell]);
        }
    bounds_ = Bounds::FromMinMax({origin_.x, lo, origin_.z},
                                 {origin_.x + (width_ - 1) * cellSize_, hi, origin_.z + (depth_ - 1) * cellSize_});
}

std::shared_ptr<HeightField> HeightField::FromFunction(int width, int depth, float cellSize, const Vector3& origin,
                                                       const std::function<float(int, int)>& height) {
    // A negative size counts as 0 here, so the allocation stays valid and the constructor does the
    // repair and logging.
    std::vector<float> h(static_cast<size_t>(std::max(width, 0)) * std::max(depth, 0));
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) h[static_cast<size_t>(z) * width + x] = height(x, z);
    return std::make_shared<HeightField>(width, depth, cellSize, origin, std::move(h));
}

float HeightField::Height(int x, int z) const {
    x = std::clamp(x, 0, width_ - 1);
    z = std::clamp(z, 0, depth_ - 1);
    return heights_[z * width_ + x];
}

namespace {
// Cell index and position inside it (0..1) of a local coordinate along one grid axis.
void Locate(float v, float origin, float cell, int cells, int& index, float& frac) {
    const float g = std::clamp((v - origin) / cell, 0.0f, static_cast<float>(cells));
    index = std::min(static_cast<int>(g), cells - 1);
    frac = g - index;
}
}  // namespace

float HeightField::SampleHeight(float x, float z) const {
    int cx, cz;
    float u, v;
    Locate(x, origin_.x, cellSize_, width_ - 1, cx, u);
    Locate(z, origin_.z, cellSize_, depth_ - 1, cz, v);
    const float h00 = heights_[cz * width_ + cx], h10 = heights_[cz * width_ + cx + 1];
    const float h01 = heights_[(cz + 1) * width_ + cx], h11 = heights_[(cz + 1) * width_ + cx + 1];
    // Each branch is the plane through one triangle, and both agree on the diagonal u = v. With
    // h00 = 0, h10 = 1, h01 = 2, h11 = 4, u = 0.25 and v = 0.5, the first branch gives 0.5 + 1 =
    // 1.5.
    const float h = v >= u ? h00 + (h11 - h01) * u + (h01 - h00) * v : h00 + (h10 - h00) * u + (h11 - h10) * v;
    return origin_.y + h;
}

Vector3 HeightField::SampleNormal(float x, float z) const {
    int cx, cz;
    float u, v;
    Locate(x, origin_.x, cellSize_, width_ - 1, cx, u);
    Locate(z, origin_.z, cellSize_, depth_ - 1, cz, v);
    Vector3 a, b, c;
    // The choice by v >= u must match SampleHeight: even triangles hold the corner (x, z + 1), odd
    // ones (x + 1, z).
    Triangle(2 * (cz * (width_ - 1) + cx) + (v >= u ? 0 : 1), a, b, c);
    return Vector3::Cross(b - a, c - a).normalized();
}

// With width 5 there are 4 cells in a row, so index 13 is cell 6, at x = 2, z = 1, and its odd
// triangle. Both corner orders make Cross(b - a, c - a) point up.
void HeightField::Triangle(int index, Vector3& a, Vector3& b, Vector3& c) const {
    const int cell = index / 2;
    const int x = cell % (width_ - 1), z = cell / (width_ - 1);
    a = Point(x, z);
    if (index % 2 == 0) {
        b = Point(x, z + 1);
        c = Point(x + 1, z + 1);
    } else {
        b = Point(x + 1, z + 1);
        c = Point(x + 1, z);
    }
}

// Only x and z are checked; ForEachTriangleIn compares heights cell by cell. Clamping handles a
// box that hangs over an edge or just touches the far one.
bool HeightField::CellRange(const Bounds& box, int& x0, int& x1, int& z0, int& z1) const {
    const Vector3 lo = box.min(), hi = box.max();
    const float maxX = origin_.x + (width_ - 1) * cellSize_, maxZ = origin_.z + (depth_ - 1) * cellSize_;
    if (hi.x < origin_.x || lo.x > maxX || hi.z < origin_.z || lo.z > maxZ) return false;
    auto cell = [&](float v, float o, int cells) {
        return std::clamp(static_cast<int>(std::floor((v - o) / cellSize_)), 0, cells - 1);
    };
    x0 = cell(lo.x, origin_.x, width_ - 1);
    x1 = cell(hi.x, origin_.x, width_ - 1);
    z0 = cell(lo.z, origin_.z, depth_ - 1);
    z1 = cell(hi.z, origin_.z, depth_ - 1);
    return true;
}

bool HeightField::RaycastCell(int cx, int cz, const Vector3& o, const Vector3& d, float tMax, bool twoSided, float& t,
                              Vector3& normal, int& triangle) const {
    bool found = false;
    Vector3 a, b, c;
    const int first = 2 * (cz * (width_ - 1) + cx);
    for (int k = 0; k < 2; ++k) {
        Triangle(first + k, a, b, c);
        float th;
        if (phys::RayTriangle(o, d, a, b, c, tMax, twoSided, th)) {
            // Shortening tMax lets the second triangle win only if it is hit nearer than the
            // first.
            tMax = th;
            t = th;
            normal = Vector3::Cross(b - a, c - a).normalized();
            if (Vector3::Dot(normal, d) > 0) normal = -normal;  // a back-face hit faces the ray too
            triangle = first + k;
            found = true;
        }
    }
    return found;
}

bool HeightField::Raycast(const Vector3& o, const Vector3& d, float tMax, bool twoSided, float& t, Vector3& normal,
                          int& triangle) const {
    // Clip the ray to the field's box, then walk the cells under it in order (a 2-D DDA): the first
    // cell with a hit holds the nearest one.
    const Vector3 lo = bounds_.min(), hi = bounds_.max();
    float t0 = 0, t1 = tMax;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this axis never crosses its two planes, so it must already lie between
        // them. Skipping it also avoids a division by almost zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float ta = (lo[axis] - o[axis]) / d[axis], tb = (hi[axis] - o[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    const int cellsX = width_ - 1, cellsZ = depth_ - 1;
    const Vector3 start = o + d * t0;
    // Rounding can put the entry point just outside the grid, so the first cell is clamped.
    int cx = std::clamp(static_cast<int>(std::floor((start.x - origin_.x) / cellSize_)), 0, cellsX - 1);
    int cz = std::clamp(static_cast<int>(std::floor((start.z - origin_.z) / cellSize_)), 0, cellsZ - 1);
    const float inf = std::numeric_limits<float>::infinity();
    const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), stepZ = d.z > 0 ? 1 : (d.z < 0 ? -1 : 0);
    // Gives the ray parameter at the next grid line on one axis: the cell's far side when stepping
    // up, its near side when stepping down. With origin 0, cell size 2, start 1 and direction 0.5,
    // cell 0 ends at t = 2, and later lines follow every 4.
    auto boundary = [&](int c, int step, float orig, float oc, float dc) {
        if (step == 0) return inf;
        return (orig + (c + (step > 0 ? 1 : 0)) * cellSize_ - oc) / dc;
    };
    float nextX = boundary(cx, stepX, origin_.x, o.x, d.x), nextZ = boundary(cz, stepZ, origin_.z, o.z, d.z);
    const float deltaX = stepX ? cellSize_ / std::fabs(d.x) : inf, deltaZ = stepZ ? cellSize_ / std::fabs(d.z) : inf;
    // Widens the height test so that rounding does not skip a cell the ray only grazes, such as
    // one on flat ground.
    const float slack = 1e-4f * (1.0f + std::fabs(hi.y - lo.y));
    float enter = t0;
    for (;;) {
        // A vertical ray has both next crossings at infinity, so it leaves at t1 after testing a
        // single cell.
        const float exit = std::min({nextX, nextZ, t1});
        const float y0 = o.y + d.y * enter, y1 = o.y + d.y * exit;
        const int cell = cz * cellsX + cx;
        if (std::min(y0, y1) <= cellMax_[cell] + slack && std::max(y0, y1) >= cellMin_[cell] - slack &&
            RaycastCell(cx, cz, o, d, tMax, twoSided, t, normal, triangle))
            return true;
        if (exit >= t1) return false;
        // When both lines are crossed at once, x steps first and z follows after a span of zero
        // length.
        if (nextX <= nextZ) {
            cx += stepX;
            enter = nextX;
            nextX += deltaX;
            if (cx < 0 || cx >= cellsX) return false;
        } else {
            cz += stepZ;
            enter = nextZ;
            nextZ += deltaZ;
            if (cz < 0 || cz >= cellsZ) return false;
        }
    }
}

}  // namespace engine

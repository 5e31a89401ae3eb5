#pragma once
// HeightField: the terrain's surface as a grid of heights, made by content code and shared by the
// terrain collider (and whatever draws it). Immutable once made: build a new one to change it.
//
// width x depth samples, stored row by row along x: heights[z * width + x]. Sample (x, z) sits at
// origin + (x * cellSize, height, z * cellSize) in the collider's local space. Each cell is two
// triangles split along the diagonal from (x, z) to (x + 1, z + 1), facing up; in cell (x, z) they
// have indices 2 * (z * (width - 1) + x) (the one holding (x, z + 1)) and that + 1.
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/geometry.h"

namespace engine {

class HeightField {
public:
    // A grid smaller than 2 x 2, or a height list of the wrong size, is logged and padded flat.
    HeightField(int width, int depth, float cellSize, const Vector3& origin, std::vector<float> heights);
    // Heights from a function of the sample indices.
    static std::shared_ptr<HeightField> FromFunction(int width, int depth, float cellSize, const Vector3& origin,
                                                     const std::function<float(int x, int z)>& height);

    int width() const { return width_; }
    int depth() const { return depth_; }
    float cellSize() const { return cellSize_; }
    const Vector3& origin() const { return origin_; }
    // The stored sample at clamped indices (without origin.y).
    float Height(int x, int z) const;
    // The surface height (origin.y included) at a local point, on the same triangles the collider
    // uses; points off the grid take the height of the nearest edge.
    float SampleHeight(float x, float z) const;
    // The upward unit normal of the triangle under a local point.
    Vector3 SampleNormal(float x, float z) const;
    // Local box around every sample.
    Bounds bounds() const { return bounds_; }
    int triangleCount() const { return 2 * (width_ - 1) * (depth_ - 1); }
    void Triangle(int index, Vector3& a, Vector3& b, Vector3& c) const;

    // The first front-face hit of the local ray origin + t*direction, 0 <= t <= tMax (back faces,
    // the underside, too when twoSided). Walks only the cells under the ray.
    bool Raycast(const Vector3& origin, const Vector3& direction, float tMax, bool twoSided, float& t, Vector3& normal,
                 int& triangle) const;

    // Calls fn(a, b, c, index) for the triangles of the cells under a local box whose height range
    // meets it; fn returns false to stop.
    template <class F>
    void ForEachTriangleIn(const Bounds& box, F&& fn) const {
        int x0, x1, z0, z1;
        if (!CellRange(box, x0, x1, z0, z1)) return;
        const float ylo = box.min().y, yhi = box.max().y;
        Vector3 a, b, c;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const int cell = z * (width_ - 1) + x;
                if (cellMin_[cell] > yhi || cellMax_[cell] < ylo) continue;
                for (int k = 0; k < 2; ++k) {
                    Triangle(2 * cell + k, a, b, c);
                    if (!fn(a, b, c, 2 * cell + k)) return;
                }
            }
    }

private:
    bool CellRange(const Bounds& box, int& x0, int& x1, int& z0, int& z1) const;
    Vector3 Point(int x, int z) const {
        return {origin_.x + x * cellSize_, origin_.y + heights_[z * width_ + x], origin_.z + z * cellSize_};
    }
    bool RaycastCell(int cx, int cz, const Vector3& o, const Vector3& d, float tMax, bool twoSided, float& t,
                     Vector3& normal, int& triangle) const;

    int width_, depth_;
    float cellSize_;
    Vector3 origin_;
    std::vector<float> heights_;
    std::vector<float> cellMin_, cellMax_;  // per cell, with origin.y, for skipping cells a ray passes over
    Bounds bounds_;
};

}  // namespace engine

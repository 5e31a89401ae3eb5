#pragma once
// CollisionMesh: a static triangle mesh in local space with its own BVH, shared by mesh colliders.
// Immutable once made. Triangles are index triples; the front face is wound clockwise seen from the
// front, so its normal is Cross(b - a, c - a) (the same winding the renderer culls by).
#include <memory>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/bvh.h"

namespace engine {

class CollisionMesh {
public:
    // Indices are read three at a time; a triangle with an index out of range, or a trailing partial
    // triple, is dropped with a logged error. Degenerate (zero-area) triangles are kept but never hit.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<int> indices);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    Bounds bounds() const { return bounds_; }
    void Triangle(int index, Vector3& a, Vector3& b, Vector3& c) const {
        a = vertices_[indices_[3 * index]];
        b = vertices_[indices_[3 * index + 1]];
        c = vertices_[indices_[3 * index + 2]];
    }
    const phys::Bvh& tree() const { return tree_; }

    // The first hit of the local ray origin + t*direction, 0 <= t <= tMax; front faces only unless
    // twoSided. `normal` is the hit face's unit normal turned toward the ray.
    bool Raycast(const Vector3& origin, const Vector3& direction, float tMax, bool twoSided, float& t, Vector3& normal,
                 int& triangle) const;

    // Calls fn(a, b, c, index) for triangles whose box overlaps a local box; fn returns false to stop.
    template <class F>
    void ForEachTriangleIn(const Bounds& box, F&& fn) const {
        Vector3 a, b, c;
        tree_.Query(box, [](int) { return true; }, [&](int tri) {
            Triangle(tri, a, b, c);
            return fn(a, b, c, tri);
        });
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    Bounds bounds_{{0, 0, 0}, {0, 0, 0}};
    phys::Bvh tree_;
};

}  // namespace engine

/*
 * Turns raw vertex and index lists into a checked triangle set, then answers local-space ray
 * queries on it. The constructor filters the triples first, because the boxes, the total bounds
 * and the tree are all built from the kept ones and share their numbering. Raycast walks that tree
 * and tests the triangles it offers.
 */
#include "platform/physics/collision_mesh.h"

#include <string>

#include "platform/core/log.h"
#include "platform/physics/primitives.h"

namespace engine {

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<int> indices) : vertices_(std::move(vertices)) {
    const int n = static_cast<int>(vertices_.size());
    int dropped = 0;
    indices_.reserve(indices.size());
    // A dropped triple shifts later numbers down: if input triangle 1 is bad, input triangle 2 is
    // stored and reported as triangle 1.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (dropped > 0)
        Debug::LogError("CollisionMesh: dropped " + std::to_string(dropped) + " triangles with indices outside 0.." +
                        std::to_string(n - 1));
    if (indices.size() % 3 != 0)
        Debug::LogError("CollisionMesh: " + std::to_string(indices.size()) + " indices is not a whole number of triangles");

    std::vector<Bounds> boxes(triangleCount());
    for (int t = 0; t < triangleCount(); ++t) {
        Vector3 a, b, c;
        Triangle(t, a, b, c);
        boxes[t] = Bounds::FromMinMax(Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c)));
        // The first box replaces the zero default, which would otherwise pull the local origin
        // into the bounds. An empty mesh keeps that default.
        if (t == 0) {
            bounds_ = boxes[0];
        } else {
            bounds_.Encapsulate(boxes[t]);
        }
    }
    tree_.Build(boxes);
}

bool CollisionMesh::Raycast(const Vector3& origin, const Vector3& direction, float tMax, bool twoSided, float& t,
                            Vector3& normal, int& triangle) const {
    bool found = false;
    tree_.Raycast(origin, direction, tMax, [](int) { return true; }, [&](int tri, float& limit) {
        Vector3 a, b, c;
        Triangle(tri, a, b, c);
        float th;
        if (!phys::RayTriangle(origin, direction, a, b, c, limit, twoSided, th)) return;
        // Lowering the limit makes later candidates count only if nearer, so the last accepted hit
        // is the nearest. On a miss the outputs stay untouched.
        limit = th;
        t = th;
        normal = Vector3::Cross(b - a, c - a).normalized();
        if (Vector3::Dot(normal, direction) > 0) normal = -normal;
        triangle = tri;
        found = true;
    });
    return found;
}

}  // namespace engine

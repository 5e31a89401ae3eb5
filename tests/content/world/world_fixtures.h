#pragma once
// What the world-art tests share: the test course and ways to look at what a builder made.
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace worldtest {

// A gently curving, gently climbing course about 600 m long, from the origin along +z.
inline std::vector<engine::Vector3> TestCourse() {
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= 60; ++i) {
        const float z = 10.f * i;
        points.push_back({38 * std::sin(z / 170), 30 + 6 * std::sin(z / 230 + 1), z});
    }
    return points;
}

// The course's nearest point to (x, z) seen from above: horizontal distance and course height.
struct Near {
    float distance;
    float height;
};
inline Near NearestOnCourse(const std::vector<engine::Vector3>& course, float x, float z) {
    Near best{1e30f, 0};
    for (size_t i = 0; i + 1 < course.size(); ++i) {
        const engine::Vector3 a = course[i], b = course[i + 1];
        const float ex = b.x - a.x, ez = b.z - a.z;
        float t = ((x - a.x) * ex + (z - a.z) * ez) / (ex * ex + ez * ez);
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const float d = std::hypot(x - (a.x + ex * t), z - (a.z + ez * t));
        if (d < best.distance) best = {d, a.y + (b.y - a.y) * t};
    }
    return best;
}

// Every mesh drawn under `root`, with its world matrix.
struct DrawnMesh {
    const engine::Mesh* mesh;
    engine::Matrix4x4 toWorld;
    const engine::GameObject* object;
};
inline std::vector<DrawnMesh> DrawnMeshes(const engine::GameObject& root) {
    std::vector<DrawnMesh> out;
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto* f = r->GetComponent<engine::MeshFilter>();
        if (f && f->sharedMesh) out.push_back({f->sharedMesh, r->transform().localToWorldMatrix(), &r->gameObject()});
    }
    return out;
}

inline int TriangleCount(const engine::GameObject& root) {
    int n = 0;
    for (const DrawnMesh& d : DrawnMeshes(root)) n += static_cast<int>(d.mesh->triangles().size() / 3);
    return n;
}

}  // namespace worldtest

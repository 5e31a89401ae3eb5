/*
 * Turns the meshes below geometry into world-space samples. Bake finds the meshes, Gather derives
 * points from their vertices and triangles, and Add drops repeated positions. Add pushes to verts
 * and norms together, so equal indices in both describe the same sample.
 */
#include "flock/vertex_gatherer.h"

#include <bit>
#include <cstdint>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

using engine::Vector3;

size_t VertexGatherer::PositionHash::operator()(const Vector3& v) const {
    // + 0.0f folds -0 into 0, which compares equal to it.
    size_t h = 0;
    for (float c : {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f})
        h = (h ^ std::bit_cast<uint32_t>(c)) * 0x100000001b3ull;
    return h;
}

void VertexGatherer::Bake() {
    auto* root = geometry.get();
    if (!root) return;
    for (auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>()) {
        auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        Gather(renderer->transform(), *filter->sharedMesh);
    }
}

void VertexGatherer::Gather(const engine::Transform& t, const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    // A mesh without normals gathers no vertices but still its triangle samples.
    auto normal = [&](int i) { return static_cast<size_t>(i) < mesh.normals.size() ? mesh.normals[i] : Vector3::zero; };

    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const Vector3 n = t.TransformVector(normal(i));
        // For a unit normal, the default dotDiscard of 0.5 admits surfaces tilted up to 60 degrees
        // from level.
        if (Vector3::Dot(n, Vector3::up) >= dotDiscard) Add(t.TransformPoint(v[i]), n);
    }

    const std::vector<int> indices = mesh.triangles();
    // The i + 2 bound skips an incomplete triple at the end of the list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 &A = v[a], &B = v[b], &C = v[c];
        const Vector3 NA = normal(a), NB = normal(b), NC = normal(c);
        auto add = [&](const Vector3& p, const Vector3& n) { Add(t.TransformPoint(p), t.TransformVector(n)); };
        // Corners (0,0,0), (3,0,0) and (0,0,3) give the centroid (1,0,1) and, below, the midpoints
        // (1.5,0,0), (1.5,0,1.5) and (0,0,1.5), all before the transform.
        add((A + B + C) / 3, (NA + NB + NC) / 3);
        add((A + B) / 2, (NA + NB) / 2);
        add((B + C) / 2, (NB + NC) / 2);
        add((C + A) / 2, (NC + NA) / 2);
    }
}

void VertexGatherer::Add(const Vector3& position, const Vector3& normal) {
    // The first sample at a position keeps its normal; later ones there are ignored.
    if (!vertHashSet.insert(position).second) return;
    verts.push_back(position);
    norms.push_back(normal);
}

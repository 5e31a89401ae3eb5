#pragma once
// VertexGatherer: collects perch samples from every mesh below one scene object, in world space.
// A vertex counts when its surface faces up enough (dot of its world normal with up of at least
// dotDiscard); each triangle adds its centroid and its three edge midpoints whatever way it faces,
// so even a wall gives samples. A position is gathered once (exact match): baking again, or a
// midpoint shared by two triangles, adds nothing new.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Mesh;
}

class VertexGatherer {
public:
    struct PositionHash {
        size_t operator()(const engine::Vector3& v) const;
    };

    engine::Ref<engine::GameObject> geometry;  // root whose meshes are gathered
    float dotDiscard = 0.5f;
    std::unordered_set<engine::Vector3, PositionHash> vertHashSet;
    std::vector<engine::Vector3> verts;  // world positions, in gathering order
    std::vector<engine::Vector3> norms;  // their world normals, not normalised

    explicit VertexGatherer(engine::GameObject* geometry) : geometry(geometry) {}

    // Gathers every mesh renderer's mesh on the active objects below geometry, the root included.
    void Bake();

private:
    void Gather(const engine::Transform& t, const engine::Mesh& mesh);
    void Add(const engine::Vector3& position, const engine::Vector3& normal);
};

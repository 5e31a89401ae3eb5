#pragma once
// Mesh: vertex arrays and triangle lists, as data. The GL renderer uploads a mesh when its
// version changes; game code builds procedural meshes and reads them (perch gathering).
#include <cstdint>
#include <vector>

#include "platform/core/asset.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

class Mesh : public Asset {
public:
    // Per-vertex arrays. normals, colors and uv are either empty or as long as vertices.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // Triangles as index triples. A mesh has at least one submesh; submesh i is drawn with the
    // renderer's material i.
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int count);
    // All submeshes' indices, in submesh order.
    std::vector<int> triangles() const;
    // Replaces everything with one submesh.
    void SetTriangles(std::vector<int> indices) { SetTriangles(std::move(indices), 0); }
    // Indices must come in threes and name existing vertices; a bad list is refused with an error.
    void SetTriangles(std::vector<int> indices, int submesh);
    const std::vector<int>& GetTriangles(int submesh) const;

    // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals, normalised.
    // Triangles wind clockwise seen from the front (left-handed frame).
    void RecalculateNormals();
    // Bounds of the vertices (zero box at the origin without vertices).
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Empties every array and leaves one empty submesh.
    void Clear();
    // Call after editing the public arrays so the renderer uploads them again.
    void MarkModified() { ++version_; }
    uint64_t version() const { return version_; }

private:
    std::vector<std::vector<int>> submeshes_{1};
    Bounds bounds_{{0, 0, 0}, {0, 0, 0}};
    uint64_t version_ = 0;
};

}  // namespace engine

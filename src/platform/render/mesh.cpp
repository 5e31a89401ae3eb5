/*
 * Maintains a mesh's triangle lists and derives normals and bounds from its public vertex array.
 * Fill vertices before calling SetTriangles, which checks indices against their count. Normals and
 * bounds don't follow later edits, so recalculate them once vertices and triangles are in place.
 */
#include "platform/render/mesh.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

void Mesh::SetSubMeshCount(int count) {
    // Shrinking drops the lists past the end and growing adds empty ones; a count below 1 becomes
    // 1.
    submeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
    ++version_;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> indices, int submesh) {
    if (indices.size() % 3 != 0) {
        Debug::LogError("Mesh '" + name + "': triangle list of " + std::to_string(indices.size()) +
                        " indices is not a multiple of 3");
        return;
    }
    // The whole list is checked before anything is stored, so a refused list leaves the mesh and
    // its version unchanged.
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh '" + name + "': index " + std::to_string(i) + " out of range for " +
                            std::to_string(vertexCount()) + " vertices");
            return;
        }
    if (submesh < 0) submesh = 0;
    // Setting submesh 3 on a mesh with one submesh makes four, with 1 and 2 empty.
    if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[static_cast<size_t>(submesh)] = std::move(indices);
    ++version_;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> none;
    if (submesh < 0 || submesh >= subMeshCount()) return none;
    return submeshes_[static_cast<size_t>(submesh)];
}

// Indices are not checked again here, so vertices must not have shrunk below them since the lists
// were set.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    for (auto& s : submeshes_) {
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            const int a = s[i], b = s[i + 1], c = s[i + 2];
            // Cross of the edges is twice the area, so larger faces weigh more.
            Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    // Normalising waits until all triangles are summed; doing it earlier would lose the area
    // weighting.
    for (auto& n : normals) n = n.normalized();
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {{0, 0, 0}, {0, 0, 0}};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 5 and 8 span 5 to 8,
    // not 0 to 8.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (auto& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    // Gives the memory back too (swapping with empty vectors: clear() and `= {}` keep the
    // capacity): a cleared mesh may stay empty for the rest of the run.
    std::vector<Vector3>().swap(vertices);
    std::vector<Vector3>().swap(normals);
    std::vector<Color>().swap(colors);
    std::vector<Vector2>().swap(uv);
    std::vector<std::vector<int>>(1).swap(submeshes_);  // assign(1, {}) would keep the first list's capacity
    bounds_ = {{0, 0, 0}, {0, 0, 0}};
    // The count goes on rather than back to 0, so an earlier upload is seen as outdated.
    ++version_;
}

}  // namespace engine

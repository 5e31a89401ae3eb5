#pragma once
// LowPolyMesh: a flat-shaded, vertex-coloured triangle list, the raw material of the world's art.
// Every triangle has its own three vertices and its face normal, so each facet reads as one tone
// under the sun. Shapes are added in local space (or through a matrix) and batched by appending
// one mesh into another; Build() turns the list into an engine Mesh asset.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/random.h"
#include "platform/math/vector3.h"

namespace engine {
class Mesh;
}

namespace content::world {

class LowPolyMesh {
public:
    // Front faces wind clockwise seen from the front: the normal is Cross(b - a, c - a).
    void Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                  const engine::Color& color);
    // A triangle turned so its front faces away from `inside` (for closed, roughly convex shapes).
    void OutwardTriangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                         const engine::Vector3& inside, const engine::Color& color);
    // Appends `other` moved by `m` (normals recomputed from the moved corners).
    void Append(const LowPolyMesh& other, const engine::Matrix4x4& m);

    int triangleCount() const { return static_cast<int>(positions.size() / 3); }
    bool empty() const { return positions.empty(); }
    void Clear();

    // A new mesh asset in the current World (all triangles in one submesh, bounds computed).
    engine::Mesh* Build(std::string name) const;
    // Puts the triangles into an existing mesh, replacing what it held.
    void Fill(engine::Mesh& mesh) const;

    std::vector<engine::Vector3> positions;  // three per triangle
    std::vector<engine::Vector3> normals;
    std::vector<engine::Color> colors;
};

// Colour helpers for the palettes.
engine::Color Shade(const engine::Color& c, float factor);  // × factor, alpha kept
// A small random change of brightness (±amount) so neighbouring facets differ.
engine::Color Jitter(const engine::Color& c, engine::RandomStream& rng, float amount = 0.05f);
// Towards grey by `amount` (0 keeps, 1 grey).
engine::Color Desaturate(const engine::Color& c, float amount);

// Shapes. `sides` is the number of facets around; every shape is closed unless said otherwise.
// A vertical prism (cylinder) from `base` up by `height`, with top and (optionally) bottom caps.
void AddPrism(LowPolyMesh& m, const engine::Vector3& base, float radius, float height, int sides,
              const engine::Color& side, const engine::Color& cap, bool bottomCap = false, float twistDegrees = 0);
// A tapered prism: bottom radius r0, top radius r1 (r1 = 0 makes a cone with no top cap). Without
// `bottomCap` it is open underneath: only for shapes standing on the ground or on a wider one.
void AddFrustum(LowPolyMesh& m, const engine::Vector3& base, float r0, float r1, float height, int sides,
                const engine::Color& side, const engine::Color& cap, float twistDegrees = 0, bool bottomCap = false);
// A lumpy ellipsoid: a subdivided octahedron (32 facets at detail 1, 128 at 2) with each corner
// pushed out or in by up to `roughness` of its radius. Colours per facet from `color` jittered.
void AddBlob(LowPolyMesh& m, const engine::Vector3& center, const engine::Vector3& radii, int detail, float roughness,
             const engine::Color& color, engine::RandomStream& rng, float jitter = 0.06f);
// A ring in the local xy plane around +z: `segments` around the ring, `tube` around the tube.
void AddTorus(LowPolyMesh& m, float radius, float tubeRadius, int segments, int tube, const engine::Color& outer,
              const engine::Color& inner);

}  // namespace content::world

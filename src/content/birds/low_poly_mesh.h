#pragma once
// LowPolyMesh: collects flat-shaded triangles (three vertices of their own, the face normal and
// one colour each) and turns them into an engine Mesh. Shapes close enough to convex are built
// from lofted rings, fanned plates and pyramids; every face is turned to look away from the
// shape's axis, so callers never have to care about winding.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace engine {
class Mesh;
}

namespace content::birds {

// A cross-section of a lofted shape: an ellipse around `center`, radii along x and y. A ring
// with both radii 0 is a point (the shape closes there with a fan).
struct Ring {
    engine::Vector3 center;
    float rx = 0, ry = 0;
    engine::Color top, bottom;  // faces above and below the axis
};

class LowPolyMesh {
public:
    // One face, turned so that its normal points away from `inside`.
    void Tri(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, const engine::Color& color,
             const engine::Vector3& inside);
    // A closed tube through the rings (in order), `segments` faces round; open ends get a cap.
    void Loft(const std::vector<Ring>& rings, int segments);
    // A flat wing or tail panel in the x-z plane at height 0: the outline fanned from its centre,
    // whose top hub is raised by `ridge` and bottom hub lowered by it (a shallow double pyramid).
    void Plate(const std::vector<engine::Vector3>& outline, float ridge, const engine::Color& topColor,
               const engine::Color& bottomColor);
    // A small pyramid standing on `base` and pointing along `dir` by `height`: eyes, tufts, claws.
    void Spike(const engine::Vector3& base, const engine::Vector3& dir, float radius, float height, int sides,
               const engine::Color& color);
    // An axis-aligned box.
    void Box(const engine::Vector3& center, const engine::Vector3& size, const engine::Color& color);

    int triangleCount() const { return static_cast<int>(vertices_.size() / 3); }
    // Registers a new mesh asset with the current World and fills it.
    engine::Mesh* Build(std::string name) const;

private:
    std::vector<engine::Vector3> vertices_, normals_;
    std::vector<engine::Color> colors_;
};

// The same outline mirrored to the other side (x negated), order kept.
std::vector<engine::Vector3> MirrorX(std::vector<engine::Vector3> points);

}  // namespace content::birds

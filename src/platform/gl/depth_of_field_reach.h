#pragma once
// How far the depth-of-field blur reaches, worked out on the CPU so that a frame whose blur could
// not move any pixel skips the pass (and the offscreen copy it needs) altogether. The shader
// (depth_of_field.frag) uses the same circle of confusion with the same constants.
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

struct DepthOfFieldPassSettings;
class Mesh;

// The blur radius in uv (along either side) at full circle of confusion, and the gain from the
// circle of confusion (in metres on the sensor) to that fraction of it.
constexpr float kDofMaxRadiusUv = 0.006f;
constexpr float kDofCocGain = 40.f;
// Below this radius in pixels the blur is not drawn (the taps would land on the centre pixel).
constexpr float kDofMinRadiusPixels = 0.1f;

// The blur radius in pixels at eye depth `z` for a target whose longer side has `pixels`. It
// shrinks towards the focus distance and grows past it to a limit.
float DofRadiusPixels(const DepthOfFieldPassSettings& dof, float z, float pixels);

// The camera's view volume: position, unit axes, the tangents of the half field of view across
// and up, and the clip planes.
struct ViewVolume {
    Vector3 eye, right, up, forward;
    float tanHalfWidth, tanHalfHeight, nearPlane, farPlane;
};

// The least eye depth (distance along `forward`) of the points of `box` inside the view volume,
// or +infinity when no point of it is inside.
float NearestEyeDepth(const Bounds& box, const ViewVolume& view);

// Boxes in mesh space that together hold every triangle of `mesh`: its triangles grouped by
// where they lie on a grid of up to 4 × 4 × 4 cells. Much tighter than one box for a big mesh
// such as a stretch of terrain, whose single box would reach from its valleys to its peaks.
std::vector<Bounds> MeshParts(const Mesh& mesh);

// The world box around `box` (in the space of `toWorld`) moved by `toWorld`.
Bounds TransformBounds(const Bounds& box, const Matrix4x4& toWorld);

}  // namespace engine

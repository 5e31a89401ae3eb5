#pragma once
// Rotation-minimising up vectors along a curve.
#include <span>
#include <vector>

#include "platform/spline/arc_length_table.h"
#include "platform/spline/cubic_segment.h"

namespace engine {

// Up vectors at every span boundary of `table` (spanCount() + 1 of them), parallel-transported from
// `startUp` at the first point by the double-reflection method (Wang et al. 2008): the frame turns only
// as much as the tangent does, so it never spins about the curve. On a closed curve the twist that
// transport gathers around the loop is spread evenly over the length, so the up meets itself at the seam.
std::vector<Vector3> BuildRotationMinimisingUps(std::span<const CubicSegment> segments, const ArcLengthTable& table,
                                                const Vector3& startUp, bool closed);

// The unit tangent of a segment at u; where the curve stands still it falls back to the direction the
// curve is about to move in.
Vector3 SegmentTangent(const CubicSegment& segment, float u);

// `up` made perpendicular to the unit `tangent` and unit length; a perpendicular of the tangent when
// they are parallel.
Vector3 PerpendicularUp(const Vector3& up, const Vector3& tangent);

}  // namespace engine

#pragma once
// SplineCurve: a smooth curve through control points, with arc-length queries.
//
// The curve is a centripetal Catmull-Rom spline: it passes through every control point, is smooth,
// and has no cusps or loops however unevenly the points are spaced. It is open (first point to last)
// or closed (the last point joins the first; needs three points or more). A point given twice in a row
// makes a corner: the curve runs straight into it and straight out of it.
//
// TF is the curve's own normalised parameter, 0 at the start and 1 at the end, and it is proportional
// to arc length: TF = distance / length(). So TF and DN (normalised distance) are the same number, and
// equal steps of TF are equal steps along the curve.
//
// Everything is in the curve's own space (the spline object's local space for a Spline); distances are
// measured in that space. The arc-length table and the other caches are rebuilt on the first query
// after the points, the closed flag or the start up change.
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/spline/arc_length_table.h"
#include "platform/spline/cubic_segment.h"
#include "platform/spline/nearest_point.h"
#include "platform/spline/spline_types.h"

namespace engine {

class SplineCurve {
public:
    SplineCurve() = default;
    explicit SplineCurve(std::vector<Vector3> points, bool closed = false);

    // Control points. Indices out of range are logged as errors and ignored; Insert clamps its index.
    const std::vector<Vector3>& controlPoints() const { return points_; }
    int controlPointCount() const { return static_cast<int>(points_.size()); }
    void SetControlPoints(std::vector<Vector3> points);
    void AddControlPoint(const Vector3& point);
    void InsertControlPoint(int index, const Vector3& point);
    void SetControlPoint(int index, const Vector3& point);
    void RemoveControlPoint(int index);
    void ClearControlPoints();

    bool closed() const { return closed_; }
    void SetClosed(bool closed);
    // The up direction at the first point, from which GetUp is carried along (default world up).
    const Vector3& startUp() const { return startUp_; }
    void SetStartUp(const Vector3& up);

    // Arc length of the whole curve; 0 with fewer than two distinct points.
    float length() const;
    int segmentCount() const;
    // TF at which the curve passes through a control point (on a closed curve the first point is at 0).
    float GetControlPointTF(int index) const;

    // Conversions between TF and distance from the start, bringing values outside the curve back
    // onto it by `clamp`.
    float TFToDistance(float tf, SplineClamp clamp = SplineClamp::Clamp) const;
    float DistanceToTF(float distance, SplineClamp clamp = SplineClamp::Clamp) const;

    // Queries at a TF. TF outside 0..1 wraps on a closed curve and clamps on an open one. An empty
    // curve answers zero vectors and the identity; a single point answers that point.
    Vector3 Interpolate(float tf) const;
    Vector3 InterpolateByDistance(float distance) const;
    // Unit direction of travel.
    Vector3 GetTangent(float tf) const;
    Vector3 GetTangentByDistance(float distance) const;
    // Unit up, perpendicular to the tangent, rotation-minimising: carried from startUp() along the
    // curve turning only as the tangent turns.
    Vector3 GetUp(float tf) const;
    // Looking along the tangent with GetUp as up, or with the given up.
    Quaternion GetOrientation(float tf) const;
    Quaternion GetOrientation(float tf, const Vector3& up) const;

    // TF of the curve point nearest to `point`; `nearest` receives that point. 0 for an empty curve.
    float GetNearestPointTF(const Vector3& point) const;
    float GetNearestPointTF(const Vector3& point, Vector3& nearest) const;

    // Builds the caches now (queries do it on demand).
    void Refresh() const;

private:
    struct Sample {
        CurveParam param;
        int span;
        float spanFraction;  // 0..1 through the span in u
    };
    float WrapTF(float tf) const;
    Sample At(float distance) const;
    void MarkDirty() { dirty_ = true; }
    void EnsureBuilt() const {
        if (dirty_) Rebuild();
    }
    void Rebuild() const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    Vector3 startUp_ = Vector3::up;

    mutable bool dirty_ = true;
    mutable std::vector<CubicSegment> segments_;
    mutable ArcLengthTable table_;
    mutable std::vector<Vector3> ups_;  // at span boundaries
    mutable NearestPointIndex nearest_;
};

}  // namespace engine

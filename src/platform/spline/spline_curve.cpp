/*
 * Keeps the control points and answers position, direction, up and nearest-point queries from
 * caches derived from them. Edits only mark the caches dirty, and the next query that needs them
 * rebuilds them through EnsureBuilt. A TF query becomes a distance, which the arc-length table
 * turns into a segment and parameter for the cubic to be evaluated at. Const queries can write the
 * mutable caches without a lock, so the first query after an edit must not overlap another call on
 * the same curve.
 */
#include "platform/spline/spline_curve.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/spline/up_frames.h"

namespace engine {

namespace {

bool CheckIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) return true;
    Debug::LogError(std::string("Spline: ") + what + " index " + std::to_string(index) + " is out of range (" +
                    std::to_string(count) + " control points)");
    return false;
}

}  // namespace

SplineCurve::SplineCurve(std::vector<Vector3> points, bool closed) : points_(std::move(points)), closed_(closed) {}

void SplineCurve::SetControlPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    MarkDirty();
}

void SplineCurve::AddControlPoint(const Vector3& point) {
    points_.push_back(point);
    MarkDirty();
}

void SplineCurve::InsertControlPoint(int index, const Vector3& point) {
    // An index equal to the count appends: with three points, 9 becomes 3 and adds at the end,
    // while -2 becomes 0 and adds at the front.
    index = std::clamp(index, 0, controlPointCount());
    points_.insert(points_.begin() + index, point);
    MarkDirty();
}

void SplineCurve::SetControlPoint(int index, const Vector3& point) {
    if (!CheckIndex(index, controlPointCount(), "SetControlPoint")) return;
    points_[index] = point;
    MarkDirty();
}

void SplineCurve::RemoveControlPoint(int index) {
    if (!CheckIndex(index, controlPointCount(), "RemoveControlPoint")) return;
    points_.erase(points_.begin() + index);
    MarkDirty();
}

void SplineCurve::ClearControlPoints() {
    points_.clear();
    MarkDirty();
}

void SplineCurve::SetClosed(bool closed) {
    // An unchanged flag keeps the caches, so setting it every frame costs no rebuild.
    if (closed == closed_) return;
    closed_ = closed;
    MarkDirty();
}

void SplineCurve::SetStartUp(const Vector3& up) {
    // Need be neither unit length nor perpendicular to the curve, because PerpendicularUp corrects
    // it when the frames are built.
    startUp_ = up;
    MarkDirty();
}

void SplineCurve::Refresh() const { EnsureBuilt(); }

void SplineCurve::Rebuild() const {
    // The order matters: the table measures the segments, the ups are sampled at the table's
    // spans, and the nearest-point index reads both. The dirty flag is cleared last, so if a step
    // throws, the next query builds again.
    segments_ = BuildCentripetalCatmullRom(points_, closed_);
    table_.Build(segments_);
    ups_ = BuildRotationMinimisingUps(segments_, table_, startUp_, closed_ && points_.size() >= 3);
    nearest_.Build(segments_, table_);
    dirty_ = false;
}

float SplineCurve::length() const {
    EnsureBuilt();
    return table_.length();
}

int SplineCurve::segmentCount() const {
    EnsureBuilt();
    return static_cast<int>(segments_.size());
}

float SplineCurve::GetControlPointTF(int index) const {
    if (!CheckIndex(index, controlPointCount(), "GetControlPointTF")) return 0.0f;
    EnsureBuilt();
    const float len = table_.length();
    // Written as a negated comparison so that a NaN length also answers 0 instead of reaching the
    // division.
    if (!(len > 0.0f)) return 0.0f;
    if (index >= segmentCount()) return 1.0f;  // the last point of an open curve
    return table_.segmentStart(index) / len;
}

float SplineCurve::TFToDistance(float tf, SplineClamp clamp) const {
    const float len = length();
    if (!(len > 0.0f)) return 0.0f;
    switch (clamp) {
        case SplineClamp::Loop: return Mathf::Repeat(tf, 1.0f) * len;
        case SplineClamp::PingPong: return Mathf::PingPong(tf, 1.0f) * len;
        case SplineClamp::Clamp: break;
    }
    return Mathf::Clamp01(tf) * len;
}

float SplineCurve::DistanceToTF(float distance, SplineClamp clamp) const {
    const float len = length();
    if (!(len > 0.0f)) return 0.0f;
    // With length 8 and distance 10, Loop gives 2 / 8 = 0.25, PingPong gives 6 / 8 = 0.75 and
    // Clamp gives 1.
    switch (clamp) {
        case SplineClamp::Loop: return Mathf::Repeat(distance, len) / len;
        case SplineClamp::PingPong: return Mathf::PingPong(distance, len) / len;
        case SplineClamp::Clamp: break;
    }
    return Mathf::Clamp(distance, 0.0f, len) / len;
}

float SplineCurve::WrapTF(float tf) const { return closed_ ? Mathf::Repeat(tf, 1.0f) : Mathf::Clamp01(tf); }

SplineCurve::Sample SplineCurve::At(float distance) const {
    int k = 0;
    const CurveParam p = table_.Locate(segments_, distance, &k);
    const auto& sp = table_.span(k);
    const float du = sp.u1 - sp.u0;
    // Share of the span covered in u, not in distance: u = 0.375 in a span from 0.25 to 0.5 gives
    // 0.5. A span of no width gives 0 rather than dividing by zero.
    return {p, k, du > 0.0f ? std::clamp((p.u - sp.u0) / du, 0.0f, 1.0f) : 0.0f};
}

Vector3 SplineCurve::Interpolate(float tf) const {
    // Needed although the callee does the same: the length is read for the argument before the
    // callee runs, and would be stale after an edit.
    EnsureBuilt();
    return InterpolateByDistance(WrapTF(tf) * table_.length());
}

Vector3 SplineCurve::InterpolateByDistance(float distance) const {
    EnsureBuilt();
    // Without segments there is nothing for p.segment to index, so this must come before Locate.
    if (segments_.empty()) return points_.empty() ? Vector3::zero : points_.front();
    const CurveParam p = table_.Locate(segments_, distance);
    return segments_[p.segment].Position(p.u);
}

Vector3 SplineCurve::GetTangent(float tf) const {
    EnsureBuilt();
    return GetTangentByDistance(WrapTF(tf) * table_.length());
}

Vector3 SplineCurve::GetTangentByDistance(float distance) const {
    EnsureBuilt();
    if (segments_.empty()) return Vector3::forward;
    const CurveParam p = table_.Locate(segments_, distance);
    return SegmentTangent(segments_[p.segment], p.u);
}

Vector3 SplineCurve::GetUp(float tf) const {
    EnsureBuilt();
    // Made perpendicular to forward because GetTangent answers forward here too, which gives
    // GetOrientation a matching pair.
    if (segments_.empty()) return PerpendicularUp(startUp_, Vector3::forward);
    const Sample s = At(WrapTF(tf) * table_.length());
    const Vector3 tangent = SegmentTangent(segments_[s.param.segment], s.param.u);
    // The ups hold one entry more than there are spans, so span + 1 is valid for the last span as
    // well. The blend is neither unit length nor square to the tangent at this exact point, hence
    // the correction that follows.
    const Vector3 up = Vector3::LerpUnclamped(ups_[s.span], ups_[s.span + 1], s.spanFraction);
    return PerpendicularUp(up, tangent);
}

Quaternion SplineCurve::GetOrientation(float tf) const { return Quaternion::LookRotation(GetTangent(tf), GetUp(tf)); }

Quaternion SplineCurve::GetOrientation(float tf, const Vector3& up) const {
    return Quaternion::LookRotation(GetTangent(tf), up);
}

float SplineCurve::GetNearestPointTF(const Vector3& point) const {
    Vector3 ignored;
    return GetNearestPointTF(point, ignored);
}

float SplineCurve::GetNearestPointTF(const Vector3& point, Vector3& nearest) const {
    EnsureBuilt();
    if (segments_.empty()) {
        nearest = points_.empty() ? Vector3::zero : points_.front();
        return 0.0f;
    }
    float distanceSqr;
    const CurveParam p = nearest_.Find(segments_, table_, point, distanceSqr);
    nearest = segments_[p.segment].Position(p.u);
    const float len = table_.length();
    // The hit is a segment and parameter, so it is measured back into a distance before dividing;
    // the clamp absorbs rounding at the ends.
    return len > 0.0f ? Mathf::Clamp01(table_.DistanceAt(segments_, p) / len) : 0.0f;
}

}  // namespace engine

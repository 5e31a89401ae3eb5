/*
 * Computes unit tangents and up vectors that follow a curve without spinning about it.
 * BuildRotationMinimisingUps walks the span boundaries in order, deriving each up from the one
 * before, and on a closed curve then turns the results so that the ends agree. SplineCurve blends
 * between these boundary ups and uses the same tangent and perpendicular helpers on the result.
 */
#include "platform/spline/up_frames.h"

#include <cmath>

namespace engine {

namespace {

// Rodrigues rotation of v about the unit axis by `radians`.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// The normal may have any length because its square is divided out, but it must not be zero; the
// callers check this first.
Vector3 ReflectAcross(const Vector3& v, const Vector3& normal, float normalSqr) {
    return v - normal * (2.0f * Vector3::Dot(normal, v) / normalSqr);
}

}  // namespace

Vector3 SegmentTangent(const CubicSegment& segment, float u) {
    Vector3 d = segment.Derivative(u);
    if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    // Zero speed at this end: the curve leaves along its second derivative, or along its chord.
    d = segment.SecondDerivative(u) * (u < 0.5f ? 1.0f : -1.0f);
    // Near u = 0 the velocity is about u times the second derivative, near u = 1 about -(1 - u)
    // times it, which is why the sign flips at the middle.
    if (d.sqrMagnitude() > 1e-12f) return d.normalized();
    d = segment.Position(1.0f) - segment.Position(0.0f);
    return d.sqrMagnitude() > 1e-12f ? d.normalized() : Vector3::forward;
}

Vector3 PerpendicularUp(const Vector3& up, const Vector3& tangent) {
    Vector3 r = up - tangent * Vector3::Dot(up, tangent);
    if (r.sqrMagnitude() > 1e-10f) return r.normalized();
    // The helper must not be nearly parallel to the tangent. Below 0.9, world up keeps a squared
    // remainder above 1 - 0.81 = 0.19; a steeper tangent uses back instead.
    const Vector3 helper = std::fabs(tangent.y) < 0.9f ? Vector3::up : Vector3::back;
    r = helper - tangent * Vector3::Dot(helper, tangent);
    return r.normalized();
}

std::vector<Vector3> BuildRotationMinimisingUps(std::span<const CubicSegment> segments, const ArcLengthTable& table,
                                                const Vector3& startUp, bool closed) {
    const int spans = table.spanCount();
    std::vector<Vector3> ups;
    if (spans == 0) return ups;
    ups.reserve(spans + 1);
    std::vector<Vector3> tangents;
    tangents.reserve(spans + 1);

    auto boundary = [&](int k, Vector3& position, Vector3& tangent) {
        // There is one boundary more than there are spans, so the last is read from the end of the
        // final span.
        const bool end = k == spans;
        const auto& sp = table.span(end ? spans - 1 : k);
        const CubicSegment& seg = segments[sp.segment];
        const float u = end ? sp.u1 : sp.u0;
        position = seg.Position(u);
        tangent = SegmentTangent(seg, u);
    };

    Vector3 x0, t0;
    boundary(0, x0, t0);
    Vector3 r0 = PerpendicularUp(startUp, t0);
    ups.push_back(r0);
    tangents.push_back(t0);
    for (int k = 1; k <= spans; ++k) {
        Vector3 x1, t1;
        boundary(k, x1, t1);
        Vector3 r = r0, t = t0;
        const Vector3 v1 = x1 - x0;
        const float c1 = v1.sqrMagnitude();
        // Boundaries at the same place give no direction to reflect along, so the frame passes on
        // unchanged.
        if (c1 > 1e-14f) {
            r = ReflectAcross(r, v1, c1);
            t = ReflectAcross(t, v1, c1);
        }
        const Vector3 v2 = t1 - t;
        const float c2 = v2.sqrMagnitude();
        // The first reflection carried the old frame across the step; this one brings its tangent
        // onto the new tangent, taking the up with it.
        if (c2 > 1e-14f) r = ReflectAcross(r, v2, c2);
        r = PerpendicularUp(r, t1);  // keeps rounding from piling up over thousands of spans
        ups.push_back(r);
        tangents.push_back(t1);
        x0 = x1;
        t0 = t1;
        r0 = r;
    }

    const float length = table.length();
    if (closed && length > 0.0f) {
        // Angle from where transport ended to where it began, about the shared tangent.
        const Vector3& endUp = ups.back();
        const Vector3& axis = tangents.front();
        const float twist = std::atan2(Vector3::Dot(Vector3::Cross(endUp, ups.front()), axis),
                                       Vector3::Dot(endUp, ups.front()));
        for (int k = 1; k <= spans; ++k) {
            // The first up stays fixed and later ones turn in proportion to distance: with a twist
            // of 0.4 radians and length 8, the boundary at 2 turns by 0.1.
            const float share = table.spanStart(k) / length;
            ups[k] = PerpendicularUp(RotateAbout(ups[k], tangents[k], twist * share), tangents[k]);
        }
    }
    return ups;
}

}  // namespace engine

/*
 * Finds the nearest curve point by ruling out what cannot win. Build stores a box per segment and
 * a chord with a deviation per span; Find ranks segments by box, and SearchSegment tests chords
 * before it pays for Refine. Both tests compare against one running best squared distance, which
 * only shrinks. Build must run first, and Find needs the same segments and table, since curve
 * positions are evaluated from them. Find writes a shared scratch vector although it is const, so
 * concurrent queries need separate indexes.
 */
#include "platform/spline/nearest_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Projects p onto the chord and clamps t to its ends; t also goes out as the seed for Refine. With
// a = (0,0,0), b = (4,0,0) and p = (6,3,0), 24 / 16 = 1.5 clamps to 1 and the result is 4 + 9 =
// 13. A zero-length chord takes t = 0 to avoid dividing by zero.
float PointSegmentDistanceSqr(const Vector3& p, const Vector3& a, const Vector3& b, float& t) {
    const Vector3 ab = b - a;
    const float len = ab.sqrMagnitude();
    t = len > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).sqrMagnitude();
}

// An axis adds nothing while p lies between its bounds, so a point inside the box gets 0.
float BoxDistanceSqr(const Vector3& p, const Vector3& min, const Vector3& max) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = std::max({min[i] - p[i], 0.0f, p[i] - max[i]});
        sum += d * d;
    }
    return sum;
}

// Squared distance minimised over [u0, u1], starting from u; keeps the best of the Newton result and
// both ends, so a non-convex stretch still gives a point no worse than the span's ends.
float Refine(const CubicSegment& s, const Vector3& q, float u0, float u1, float& u) {
    for (int iter = 0; iter < 8; ++iter) {
        const Vector3 off = s.Position(u) - q;
        const Vector3 d1 = s.Derivative(u);
        const float g = Vector3::Dot(off, d1);
        // g and h are half the first and second derivatives of the squared distance; the halves
        // cancel in g / h.
        const float h = Vector3::Dot(d1, d1) + Vector3::Dot(off, s.SecondDerivative(u));
        // Without positive curvature a Newton step could head for a maximum or divide by zero, so
        // u stays and the end comparison below decides.
        if (!(h > 0.0f)) break;
        const float next = std::clamp(u - g / h, u0, u1);
        const bool done = std::fabs(next - u) < 1e-7f;
        u = next;
        if (done) break;
    }
    float best = (s.Position(u) - q).sqrMagnitude();
    for (float end : {u0, u1}) {
        const float d = (s.Position(end) - q).sqrMagnitude();
        if (d < best) {
            best = d;
            u = end;
        }
    }
    return best;
}

}  // namespace

void NearestPointIndex::Build(std::span<const CubicSegment> segments, const ArcLengthTable& table) {
    const int spans = table.spanCount();
    boxes_.clear();
    firstSpan_.clear();
    points_.clear();
    deviation_.clear();
    points_.reserve(spans + 1);
    deviation_.reserve(spans);

    for (int k = 0; k < spans; ++k) {
        const auto& sp = table.span(k);
        const CubicSegment& seg = segments[sp.segment];
        // Spans come in segment order, so the size equals the segment index exactly at that
        // segment's first span.
        if (firstSpan_.size() == static_cast<size_t>(sp.segment)) firstSpan_.push_back(k);
        const Vector3 a = seg.Position(sp.u0), b = seg.Position(sp.u1);
        // Only the start is stored, because the next span's start doubles as this one's end; the
        // last end is added after the loop.
        points_.push_back(a);
        // Largest gap between curve and chord over a few samples, with a margin for what falls between.
        float worst = 0.0f;
        for (int i = 1; i < 8; ++i) {
            const float u = sp.u0 + (sp.u1 - sp.u0) * (static_cast<float>(i) / 8.0f);
            float t;
            worst = std::max(worst, PointSegmentDistanceSqr(seg.Position(u), a, b, t));
        }
        deviation_.push_back(std::sqrt(worst) * 1.5f + 1e-4f);
    }
    if (spans > 0) {
        const auto& last = table.span(spans - 1);
        points_.push_back(segments[last.segment].Position(last.u1));
    }
    firstSpan_.push_back(spans);

    // Exact boxes: the ends plus wherever a coordinate turns (roots of the derivative).
    boxes_.reserve(segments.size());
    for (const CubicSegment& s : segments) {
        Box box{Vector3::Min(s.Position(0.0f), s.Position(1.0f)), Vector3::Max(s.Position(0.0f), s.Position(1.0f))};
        for (int axis = 0; axis < 3; ++axis) {
            const float qa = 3.0f * s.a[axis], qb = 2.0f * s.b[axis], qc = s.c[axis];
            float roots[2];
            int count = 0;
            // Without a cubic term the derivative is linear, and the quadratic formula would
            // divide by nearly zero. For x = u - u * u, qb = -2 and qc = 1 give the root 0.5,
            // which widens the box to 0.25 although both ends are at 0.
            if (std::fabs(qa) < 1e-12f) {
                if (std::fabs(qb) > 1e-12f) roots[count++] = -qc / qb;
            } else {
                const float disc = qb * qb - 4.0f * qa * qc;
                if (disc >= 0.0f) {
                    const float r = std::sqrt(disc);
                    roots[count++] = (-qb + r) / (2.0f * qa);
                    roots[count++] = (-qb - r) / (2.0f * qa);
                }
            }
            for (int i = 0; i < count; ++i) {
                if (roots[i] > 0.0f && roots[i] < 1.0f) {
                    const float v = s.Position(roots[i])[axis];
                    box.min[axis] = std::min(box.min[axis], v);
                    box.max[axis] = std::max(box.max[axis], v);
                }
            }
        }
        // Rounding margin, relative to the box's place in space.
        const float pad = 1e-4f + 1e-6f * std::max(box.min.magnitude(), box.max.magnitude());
        box.min -= Vector3::one * pad;
        box.max += Vector3::one * pad;
        boxes_.push_back(box);
    }
}

void NearestPointIndex::SearchSegment(std::span<const CubicSegment> segments, const ArcLengthTable& table,
                                      int segment, const Vector3& point, CurveParam& best, float& bestSqr) const {
    const CubicSegment& seg = segments[segment];
    for (int k = firstSpan_[segment]; k < firstSpan_[segment + 1]; ++k) {
        float t;
        const float chord = std::sqrt(PointSegmentDistanceSqr(point, points_[k], points_[k + 1], t));
        // By the triangle inequality, no curve point of this span is closer than the chord
        // distance less the deviation.
        const float bound = chord - deviation_[k];
        // The sign test must come before squaring: a bound of -3 would square to 9 and wrongly
        // skip the span when bestSqr is 4.
        if (bound > 0.0f && bound * bound >= bestSqr) continue;
        const auto& sp = table.span(k);
        // The fraction along the chord is only a starting guess for u, as the curve need not run
        // at even speed.
        float u = sp.u0 + (sp.u1 - sp.u0) * t;
        const float d = Refine(seg, point, sp.u0, sp.u1, u);
        if (d < bestSqr) {
            bestSqr = d;
            best = {segment, u};
        }
    }
}

CurveParam NearestPointIndex::Find(std::span<const CubicSegment> segments, const ArcLengthTable& table,
                                   const Vector3& point, float& distanceSqr) const {
    CurveParam best{};
    float bestSqr = std::numeric_limits<float>::infinity();
    const int count = static_cast<int>(boxes_.size());
    if (count == 0) {
        // With no segments the distance is infinite and the returned parameter is just the
        // default.
        distanceSqr = bestSqr;
        return best;
    }
    boxDistanceSqr_.resize(count);
    int first = 0;
    for (int i = 0; i < count; ++i) {
        boxDistanceSqr_[i] = BoxDistanceSqr(point, boxes_[i].min, boxes_[i].max);
        if (boxDistanceSqr_[i] < boxDistanceSqr_[first]) first = i;
    }
    // The nearest box first gives a good bound that rules most other segments out unopened.
    SearchSegment(segments, table, first, point, best, bestSqr);
    for (int i = 0; i < count; ++i) {
        // Only the first segment is chosen by distance; the rest go in index order. bestSqr is
        // read afresh each time, so every improvement can rule out later boxes.
        if (i != first && boxDistanceSqr_[i] < bestSqr) SearchSegment(segments, table, i, point, best, bestSqr);
    }
    distanceSqr = bestSqr;
    return best;
}

}  // namespace engine

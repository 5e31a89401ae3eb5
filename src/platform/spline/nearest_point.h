#pragma once
// Nearest point on a chain of cubic segments.
//
// Coarse, then fine: each segment has an exact bounding box and each span of the arc-length table a
// chord with a bound on how far the curve strays from it. Segments are visited nearest box first,
// spans are skipped when their chord bound cannot beat the best point so far, and the surviving spans
// are refined by a clamped Newton iteration on the squared distance.
#include <span>
#include <vector>

#include "platform/spline/arc_length_table.h"
#include "platform/spline/cubic_segment.h"

namespace engine {

class NearestPointIndex {
public:
    void Build(std::span<const CubicSegment> segments, const ArcLengthTable& table);

    // The curve parameter nearest to `point`; distanceSqr receives its squared distance.
    CurveParam Find(std::span<const CubicSegment> segments, const ArcLengthTable& table, const Vector3& point,
                    float& distanceSqr) const;

private:
    struct Box {
        Vector3 min, max;
    };
    void SearchSegment(std::span<const CubicSegment> segments, const ArcLengthTable& table, int segment,
                       const Vector3& point, CurveParam& best, float& bestSqr) const;

    std::vector<Box> boxes_;          // one per segment
    std::vector<int> firstSpan_;      // one per segment, plus the end
    std::vector<Vector3> points_;     // span boundaries: spanCount() + 1
    std::vector<float> deviation_;    // per span: how far the curve may stray from its chord
    mutable std::vector<float> boxDistanceSqr_;  // scratch for one query
};

}  // namespace engine

#pragma once
// Arc length along a chain of cubic segments, and its inverse.
//
// Each segment is cut into spans of about kSpanLength world units (at least kMinSpans, at most
// kMaxSpans per segment), each measured by Gauss-Legendre quadrature, so the total is exact to far
// better than 0.1 %. Going back from a distance to a curve parameter interpolates the inverse
// u(s) across a span with a monotone cubic Hermite built from the speed at both span ends, then
// polishes that guess with a Newton step on the span's measured arc length.
#include <span>
#include <vector>

#include "platform/spline/cubic_segment.h"

namespace engine {

// A place on the curve: segment index and the segment's own parameter u in [0, 1].
struct CurveParam {
    int segment = 0;
    float u = 0.0f;
};

class ArcLengthTable {
public:
    static constexpr float kSpanLength = 2.0f;
    static constexpr int kMinSpans = 8;
    static constexpr int kMaxSpans = 256;

    struct Span {
        int segment;
        float u0, u1;
        float invSpeed0, invSpeed1;  // du/ds at u0 and u1
    };

    // The queries that take `segments` need the ones the table was built from.
    void Build(std::span<const CubicSegment> segments);

    float length() const { return length_; }
    int spanCount() const { return static_cast<int>(spans_.size()); }
    const Span& span(int k) const { return spans_[k]; }
    // Distance from the start to the beginning of span k; spanStart(spanCount()) is the length.
    float spanStart(int k) const { return starts_[k]; }
    // Distance from the start to the beginning of a segment; segmentStart(count) is the length.
    float segmentStart(int segment) const { return starts_[segmentFirstSpan_[segment]]; }

    // The span a distance falls in, skipping spans of zero length; distance is clamped to the curve
    // (NaN reads as 0).
    int FindSpan(float distance) const;
    // The curve parameter at a distance from the start (clamped to [0, length]); `span` receives the
    // span it lies in.
    CurveParam Locate(std::span<const CubicSegment> segments, float distance, int* span = nullptr) const;
    // The span that holds a curve parameter.
    int SpanOf(const CurveParam& p) const;
    // Distance from the start to a curve parameter.
    float DistanceAt(std::span<const CubicSegment> segments, const CurveParam& p) const;

private:
    std::vector<Span> spans_;
    std::vector<float> starts_;            // spanCount() + 1 entries
    std::vector<int> segmentFirstSpan_;    // segmentCount + 1 entries
    int firstLive_ = 0, lastLive_ = 0;     // first and last span with a non-zero length
    float length_ = 0.0f;
};

}  // namespace engine

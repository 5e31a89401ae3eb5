#include "platform/spline/arc_length_table.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// du/ds, kept finite where the curve stands still (zero-length segments).
float InverseSpeed(const CubicSegment& s, float u) {
    const float speed = s.Derivative(u).magnitude();
    return speed > 1e-12f ? 1.0f / speed : 0.0f;
}

}  // namespace

void ArcLengthTable::Build(std::span<const CubicSegment> segments) {
    spans_.clear();
    starts_.clear();
    segmentFirstSpan_.clear();
    double total = 0.0;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        const CubicSegment& seg = segments[i];
        const double estimate = seg.ArcLength(0.0f, 0.5f) + seg.ArcLength(0.5f, 1.0f);
        const int count = std::clamp(static_cast<int>(std::ceil(estimate / kSpanLength)), kMinSpans, kMaxSpans);
        segmentFirstSpan_.push_back(static_cast<int>(spans_.size()));
        for (int j = 0; j < count; ++j) {
            const float u0 = static_cast<float>(j) / static_cast<float>(count);
            const float u1 = j + 1 == count ? 1.0f : static_cast<float>(j + 1) / static_cast<float>(count);
            spans_.push_back({i, u0, u1, InverseSpeed(seg, u0), InverseSpeed(seg, u1)});
            starts_.push_back(static_cast<float>(total));
            total += seg.ArcLength(u0, u1);
        }
    }
    segmentFirstSpan_.push_back(static_cast<int>(spans_.size()));
    starts_.push_back(static_cast<float>(total));
    length_ = static_cast<float>(total);

    firstLive_ = 0;
    lastLive_ = std::max(0, spanCount() - 1);
    while (firstLive_ < lastLive_ && starts_[firstLive_ + 1] <= starts_[firstLive_]) ++firstLive_;
    while (lastLive_ > firstLive_ && starts_[lastLive_ + 1] <= starts_[lastLive_]) --lastLive_;
}

int ArcLengthTable::FindSpan(float distance) const {
    if (spans_.empty()) return 0;
    if (std::isnan(distance)) distance = 0.0f;
    // The last span starting at or before the distance; among equal starts (zero-length spans) this
    // is the one that actually covers it.
    const auto it = std::upper_bound(starts_.begin(), starts_.begin() + spanCount(), distance);
    const int k = static_cast<int>(it - starts_.begin()) - 1;
    return std::clamp(k, firstLive_, lastLive_);
}

CurveParam ArcLengthTable::Locate(std::span<const CubicSegment> segments, float distance, int* span) const {
    if (spans_.empty()) return {};
    if (std::isnan(distance)) distance = 0.0f;
    const int k = FindSpan(distance);
    if (span) *span = k;
    const Span& sp = spans_[k];
    const float s0 = starts_[k];
    const float ds = starts_[k + 1] - s0;
    if (!(ds > 0.0f)) return {sp.segment, sp.u0};
    const float x = std::clamp((distance - s0) / ds, 0.0f, 1.0f);
    const float du = sp.u1 - sp.u0;
    // Slopes of the normalised inverse (secant slope 1), limited to 3 so the cubic stays monotone.
    const float m0 = std::min(sp.invSpeed0 * ds / du, 3.0f);
    const float m1 = std::min(sp.invSpeed1 * ds / du, 3.0f);
    const float x2 = x * x, x3 = x2 * x;
    const float y = (x3 - 2.0f * x2 + x) * m0 + (3.0f * x2 - 2.0f * x3) + (x3 - x2) * m1;
    float u = sp.u0 + std::clamp(y, 0.0f, 1.0f) * du;
    // Where the speed changes fast across the span the Hermite guess is off by up to a few thousandths
    // of the span; one Newton step on the measured length takes that to rounding level.
    const CubicSegment& seg = segments[sp.segment];
    const float speed = seg.Derivative(u).magnitude();
    if (speed > 1e-12f) {
        const double error = double(s0) + seg.ArcLength(sp.u0, u) - double(distance);
        u = std::clamp(u - static_cast<float>(error) / speed, sp.u0, sp.u1);
    }
    return {sp.segment, u};
}

int ArcLengthTable::SpanOf(const CurveParam& p) const {
    const int first = segmentFirstSpan_[p.segment];
    const int count = segmentFirstSpan_[p.segment + 1] - first;
    const int j = std::clamp(static_cast<int>(p.u * static_cast<float>(count)), 0, count - 1);
    return first + j;
}

float ArcLengthTable::DistanceAt(std::span<const CubicSegment> segments, const CurveParam& p) const {
    if (spans_.empty()) return 0.0f;
    const int k = SpanOf(p);
    const Span& sp = spans_[k];
    const double within = segments[p.segment].ArcLength(sp.u0, std::clamp(p.u, sp.u0, sp.u1));
    return std::min(static_cast<float>(starts_[k] + within), length_);
}

}  // namespace engine

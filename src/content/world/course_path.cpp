/*
 * Turns a list of 3D points into a polyline measured in the horizontal plane and answers
 * nearest-point and arc-length queries on it. The constructor and Extended fill points_, then call
 * Index, which derives the running lengths, the steepest slope and the search tree; any change to
 * points_ needs Index again. Nearest uses the tree to pick a segment and lets OnSegment compute
 * the exact result, while At walks the running lengths. A path holding a single point has no tree,
 * so the queries handle it first.
 */
#include "content/world/course_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nanoflann.hpp>

namespace content::world {

using engine::Vector3;

namespace {
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }
Vector3 FlatDir(const Vector3& a, const Vector3& b) {
    // Height is dropped before normalizing, and points that coincide seen from above give +z
    // instead of a division by zero.
    const Vector3 d{b.x - a.x, 0, b.z - a.z};
    const float l = d.magnitude();
    return l > 1e-6f ? d / l : Vector3{0, 0, 1};
}
}  // namespace

// Points along the segments, no further apart than `step`, each knowing its segment. The segment
// nearest to a query has a sample within (its distance + step / 2), so a search that keeps that
// radius around the best segment so far finds it exactly.
struct CoursePath::SegmentIndex {
    struct Sample {
        float x, z;
        uint32_t segment;
    };
    std::vector<Sample> samples;
    float step = 1;

    // The kdtree_ methods are the interface nanoflann reads its points through; dimension 0 is x
    // and 1 is z.
    size_t kdtree_get_point_count() const { return samples.size(); }
    float kdtree_get_pt(uint32_t i, size_t dim) const { return dim == 0 ? samples[i].x : samples[i].z; }
    template <class Box>
    bool kdtree_get_bbox(Box&) const {
        // False tells nanoflann to work out the bounding box from the samples itself.
        return false;
    }
    using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, SegmentIndex>, SegmentIndex, 2,
                                                     uint32_t>;
    std::unique_ptr<Tree> tree;

    // Needs at least two points, since the average below divides by the number of segments.
    explicit SegmentIndex(const std::vector<Vector3>& points) {
        const float total = [&] {
            float sum = 0;
            for (size_t i = 1; i < points.size(); ++i) sum += Flat(points[i - 1], points[i]);
            return sum;
        }();
        // About two samples per segment on an even course; a long segment gets more.
        step = std::max(total / static_cast<float>(points.size() - 1), 0.05f);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 &a = points[i], &b = points[i + 1];
            // For points at x = 0, 10 and 40 the step is 20: the first segment is sampled at 0 and
            // 10, the second, cut in two, at 10, 25 and 40. A shared corner is stored once for
            // each segment.
            const int n = std::max(1, static_cast<int>(std::ceil(Flat(a, b) / step)));
            for (int k = 0; k <= n; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(n);
                samples.push_back({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, static_cast<uint32_t>(i)});
            }
        }
        // The tree keeps a reference to this object and indices into samples, so the samples must
        // be complete here and the object must stay at its address afterwards.
        tree = std::make_unique<Tree>(2, *this, nanoflann::KDTreeSingleIndexAdaptorParams(16));
        tree->buildIndex();
    }
};

namespace {

// A nanoflann result set that measures each sample's segment exactly and narrows the search to
// the best segment's distance plus half a sample step.
template <class Measure>
class NearestSegment {
public:
    NearestSegment(const Measure& measure, float halfStep) : measure_(measure), halfStep_(halfStep) {}
    void init() {}
    size_t size() const { return found_ ? 1 : 0; }
    bool full() const { return true; }
    // The sample's own distance is ignored; what counts is the distance to its whole segment. With
    // a best of 3 and a half step of 10, samples up to 13 away still have to be looked at.
    // Returning true keeps the search going.
    bool addPoint(float, uint32_t sample) {
        const auto [segment, distance] = measure_(sample);
        if (distance < best_ || (distance == best_ && segment < segment_)) {
            best_ = distance;
            segment_ = segment;
            found_ = true;
            const float r = best_ + halfStep_;
            radiusSq_ = r * r;
        }
        return true;
    }
    // Squared, because the L2 adaptor compares squared distances.
    float worstDist() const { return radiusSq_; }
    size_t segment() const { return segment_; }

private:
    const Measure& measure_;
    float halfStep_;
    float best_ = std::numeric_limits<float>::max();
    float radiusSq_ = std::numeric_limits<float>::max();
    size_t segment_ = 0;
    bool found_ = false;
};

}  // namespace

CoursePath::CoursePath(const std::vector<Vector3>& points) {
    // Each point is compared with the last one kept, so a slow creep is thinned, not lost: of 0,
    // 0.03 and 0.06 the first and last stay. Height does not count, so a point straight above the
    // last is dropped. This keeps every run in Index above zero.
    for (const Vector3& p : points)
        if (points_.empty() || Flat(points_.back(), p) > 0.05f) points_.push_back(p);
    if (points_.empty()) points_.push_back({0, 0, 0});
    Index();
}

void CoursePath::Index() {
    along_.assign(points_.size(), 0.f);
    maxSlope_ = 0;
    for (size_t i = 1; i < points_.size(); ++i) {
        const float run = Flat(points_[i - 1], points_[i]);
        along_[i] = along_[i - 1] + run;
        maxSlope_ = std::max(maxSlope_, std::abs(points_[i].y - points_[i - 1].y) / run);
    }
    // Copies of a path can share the index, as it is const and holds its own sample coordinates.
    index_ = points_.size() > 1 ? std::make_shared<const SegmentIndex>(points_) : nullptr;
}

// The added ends are level, at the height of the end points. Arc lengths count from the new start:
// what was at 30 is at 130 after Extended(100). The length must be above zero, because Index
// divides by each segment's run.
CoursePath CoursePath::Extended(float length) const {
    CoursePath out;
    if (points_.size() < 2) {
        const Vector3 p = points_.front();
        out.points_ = {p - Vector3{0, 0, length}, p + Vector3{0, 0, length}};
    } else {
        const Vector3 d0 = FlatDir(points_[1], points_[0]);
        const Vector3 d1 = FlatDir(points_[points_.size() - 2], points_.back());
        out.points_.push_back(points_.front() + d0 * length);
        out.points_.insert(out.points_.end(), points_.begin(), points_.end());
        out.points_.push_back(points_.back() + d1 * length);
    }
    out.Index();
    return out;
}

CoursePoint CoursePath::OnSegment(size_t i, float x, float z) const {
    const Vector3& a = points_[i];
    const Vector3& b = points_[i + 1];
    const float ex = b.x - a.x, ez = b.z - a.z;
    const float len2 = ex * ex + ez * ez;
    // Projects the query onto the segment and clamps to its ends. From (0, 0) to (10, 0), the
    // query (4, 3) gives t = 0.4 and distance 3, while (13, 4) gives t = 1 and distance 5.
    const float t = len2 > 0 ? std::clamp(((x - a.x) * ex + (z - a.z) * ez) / len2, 0.f, 1.f) : 0.f;
    CoursePoint out;
    const float px = a.x + ex * t, pz = a.z + ez * t;
    out.distance = std::hypot(x - px, z - pz);
    out.height = a.y + (b.y - a.y) * t;
    out.along = along_[i] + (along_[i + 1] - along_[i]) * t;
    out.point = {px, out.height, pz};
    out.tangent = FlatDir(a, b);
    return out;
}

CoursePoint CoursePath::Nearest(float x, float z) const {
    if (points_.size() == 1) {
        CoursePoint only;
        only.point = points_[0];
        only.height = points_[0].y;
        only.distance = std::hypot(x - points_[0].x, z - points_[0].z);
        return only;
    }
    // Two segments at the same distance (a corner, a sample shared by both): the earlier wins, as
    // a scan from the start would have it.
    auto measure = [&](uint32_t sample) {
        const size_t segment = index_->samples[sample].segment;
        return std::pair<size_t, float>{segment, OnSegment(segment, x, z).distance};
    };
    // The extra millimetre keeps rounding from excluding a sample right at the search radius,
    // which could also upset the tie rule.
    NearestSegment<decltype(measure)> result(measure, index_->step * 0.5f + 1e-3f);
    const float query[2] = {x, z};
    index_->tree->findNeighbors(result, query, nanoflann::SearchParams());
    return OnSegment(result.segment(), x, z);
}

CoursePoint CoursePath::At(float along) const {
    CoursePoint out;
    if (points_.size() == 1) {
        out.point = points_[0];
        out.height = points_[0].y;
        return out;
    }
    along = std::clamp(along, 0.f, length());
    // Stops at the first segment whose end reaches the length, so a corner belongs to the segment
    // before it. With running lengths 0, 10 and 40, At(25) takes the second segment at t = 0.5 and
    // At(10) the first at t = 1.
    size_t i = 0;
    while (i + 2 < points_.size() && along_[i + 1] < along) ++i;
    const float span = along_[i + 1] - along_[i];
    const float t = span > 0 ? (along - along_[i]) / span : 0.f;
    out.point = Vector3::LerpUnclamped(points_[i], points_[i + 1], t);
    out.height = out.point.y;
    out.along = along;
    out.tangent = FlatDir(points_[i], points_[i + 1]);
    return out;
}

}  // namespace content::world

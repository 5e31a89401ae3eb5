#pragma once
// CoursePath: the course polyline seen from above, for shaping the ground around it. Queries give
// the nearest point of the path in the horizontal plane: how far a ground point lies from the
// course sideways, and how high the course flies there.
#include <memory>
#include <vector>

#include "platform/math/vector3.h"

namespace content::world {

struct CoursePoint {
    float distance = 0;  // horizontal distance from the query point to the path
    float height = 0;    // the path's height at its nearest point
    float along = 0;     // arc length (horizontal) from the path's start to that point
    engine::Vector3 point{0, 0, 0};
    engine::Vector3 tangent{0, 0, 1};  // horizontal unit direction of the path there
};

class CoursePath {
public:
    // Points closer together than a few centimetres are merged. With one point the path is that
    // point (tangent +z); with none it is the origin.
    explicit CoursePath(const std::vector<engine::Vector3>& points);

    // The same path continued straight past both ends by `length` (the valley runs on to the
    // edge of the ground instead of closing into a bowl).
    CoursePath Extended(float length) const;

    // O(log n) in the number of points: a k-d tree over samples along the segments.
    CoursePoint Nearest(float x, float z) const;
    const std::vector<engine::Vector3>& points() const { return points_; }
    float length() const { return along_.empty() ? 0 : along_.back(); }
    // The steepest rise or fall of any segment, height per horizontal metre.
    float maxSlope() const { return maxSlope_; }
    // The point at an arc length along the path (clamped to its ends).
    CoursePoint At(float along) const;

private:
    CoursePath() = default;
    void Index();

    CoursePoint OnSegment(size_t i, float x, float z) const;

    struct SegmentIndex;
    std::vector<engine::Vector3> points_;
    std::vector<float> along_;
    float maxSlope_ = 0;
    std::shared_ptr<const SegmentIndex> index_;
};

}  // namespace content::world

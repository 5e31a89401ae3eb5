/*
 * Measures a polyline in the horizontal plane and carries its height along. The constructor drops
 * crowded points, then Index builds the running lengths that Nearest and At interpolate in;
 * whatever changes the points must run Index again, as Extended does on its copy. At least one
 * point is always kept, which the single-point branches rely on.
 */
#include "content/world/course_path.h"

#include <algorithm>
#include <cmath>

namespace content::world {

using engine::Vector3;

namespace {
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }
Vector3 FlatDir(const Vector3& a, const Vector3& b) {
    const Vector3 d{b.x - a.x, 0, b.z - a.z};
    const float l = d.magnitude();
    // Points that coincide in plan have no direction; +z stands in and avoids a division by zero.
    return l > 1e-6f ? d / l : Vector3{0, 0, 1};
}
}  // namespace

CoursePath::CoursePath(const std::vector<Vector3>& points) {
    // Each point is measured from the last one kept, heights ignored: of x = 0, 0.03, 0.06 the
    // middle one goes and the last stays. The gap left also keeps Index from dividing by a zero
    // run.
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
}

CoursePath CoursePath::Extended(float length) const {
    CoursePath out;
    if (points_.size() < 2) {
        const Vector3 p = points_.front();
        out.points_ = {p - Vector3{0, 0, length}, p + Vector3{0, 0, length}};
    } else {
        // Both directions point outward and have no y, so the added ends run level at the height
        // of the end points. Arc lengths shift: the old start now lies at `length`.
        const Vector3 d0 = FlatDir(points_[1], points_[0]);
        const Vector3 d1 = FlatDir(points_[points_.size() - 2], points_.back());
        out.points_.push_back(points_.front() + d0 * length);
        out.points_.insert(out.points_.end(), points_.begin(), points_.end());
        out.points_.push_back(points_.back() + d1 * length);
    }
    out.Index();
    return out;
}

CoursePoint CoursePath::Nearest(float x, float z) const {
    CoursePoint best;
    best.distance = 1e30f;
    if (points_.size() == 1) {
        best.point = points_[0];
        best.height = points_[0].y;
        best.distance = std::hypot(x - points_[0].x, z - points_[0].z);
        return best;
    }
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector3& a = points_[i];
        const Vector3& b = points_[i + 1];
        const float ex = b.x - a.x, ez = b.z - a.z;
        const float len2 = ex * ex + ez * ez;
        // The clamp keeps the foot on the segment. From (0,0,0) to (10,2,0), a query at x 4, z 3
        // gives t = 0.4, distance 3 and height 0.8.
        const float t = len2 > 0 ? std::clamp(((x - a.x) * ex + (z - a.z) * ez) / len2, 0.f, 1.f) : 0.f;
        const float px = a.x + ex * t, pz = a.z + ez * t;
        const float d = std::hypot(x - px, z - pz);
        if (d < best.distance) {
            best.distance = d;
            best.height = a.y + (b.y - a.y) * t;
            best.along = along_[i] + (along_[i + 1] - along_[i]) * t;
            best.point = {px, best.height, pz};
            best.tangent = FlatDir(a, b);
        }
    }
    return best;
}

CoursePoint CoursePath::At(float along) const {
    CoursePoint out;
    if (points_.size() == 1) {
        out.point = points_[0];
        out.height = points_[0].y;
        return out;
    }
    along = std::clamp(along, 0.f, length());
    // Stops at the segment holding `along`, or the last one. With lengths 0, 4, 10 and along 7, i
    // becomes 1 and t = 3 / 6 = 0.5. Exactly on a corner, the incoming segment supplies the
    // tangent.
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

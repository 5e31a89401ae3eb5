#pragma once
// Courses shared by the spline tests, and an independent reference for the curve they should make.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/math/vector3.h"

namespace splinetest {

using engine::Vector3;

// A winding ~2 km flight course: headings and heights wander, spacing varies from 15 to 70 units, and a
// hairpin brings the course back alongside itself.
inline std::vector<Vector3> LongCourse(std::uint64_t seed = 7) {
    engine::RandomStream rng(seed);
    std::vector<Vector3> points{{0, 20, 0}};
    float heading = 0.0f, travelled = 0.0f;
    while (travelled < 2000.0f) {
        const float step = rng.Range(15.0f, 70.0f);
        heading += rng.Range(-0.6f, 0.6f);
        if (points.size() == 12) heading += 2.6f;  // the hairpin
        Vector3 next = points.back() + Vector3{std::sin(heading), 0.0f, std::cos(heading)} * step;
        next.y = 20.0f + rng.Range(-15.0f, 15.0f);
        points.push_back(next);
        travelled += step;
    }
    return points;
}

// Centripetal Catmull-Rom evaluated the Barry-Goldman way (pyramid of lerps over the knots), with the
// ends mirrored: a second construction of the curve the spline should draw.
struct Reference {
    std::vector<Vector3> points;
    bool closed = false;

    int segments() const { return closed ? int(points.size()) : int(points.size()) - 1; }

    // Point at parameter v in [0, 1] across segment i.
    Vector3 At(int i, double v) const {
        const int n = int(points.size());
        const Vector3 p1 = points[i], p2 = points[(i + 1) % n];
        const Vector3 p0 = (closed || i > 0) ? points[(i - 1 + n) % n] : p1 * 2.0f - p2;
        const Vector3 p3 = (closed || i + 2 < n) ? points[(i + 2) % n] : p2 * 2.0f - p1;
        const double t0 = 0, t1 = t0 + std::sqrt(engine::Vector3::Distance(p0, p1));
        const double t2 = t1 + std::sqrt(engine::Vector3::Distance(p1, p2));
        const double t3 = t2 + std::sqrt(engine::Vector3::Distance(p2, p3));
        const double t = t1 + v * (t2 - t1);
        auto mix = [](const Vector3& a, const Vector3& b, double ta, double tb, double tt) {
            const double w = (tt - ta) / (tb - ta);
            return a * float(1 - w) + b * float(w);
        };
        const Vector3 a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t), a3 = mix(p2, p3, t2, t3, t);
        const Vector3 b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
        return mix(b1, b2, t1, t2, t);
    }

    // Length by summing very fine chords.
    double Length(int stepsPerSegment = 4000) const {
        double sum = 0;
        for (int i = 0; i < segments(); ++i) {
            Vector3 prev = At(i, 0);
            for (int k = 1; k <= stepsPerSegment; ++k) {
                const Vector3 p = At(i, double(k) / stepsPerSegment);
                sum += engine::Vector3::Distance(prev, p);
                prev = p;
            }
        }
        return sum;
    }
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float eps, const char* what = "") {
    EXPECT_LE(engine::Vector3::Distance(a, b), eps)
        << what << " (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace splinetest

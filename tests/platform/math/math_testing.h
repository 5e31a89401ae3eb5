/*
 * Teaches GoogleTest to print the engine's math values and compare them with a tolerance. The
 * PrintTo overloads live in namespace engine because GoogleTest finds them by argument-dependent
 * lookup on the value's type. The comparison helpers return an AssertionResult for use inside
 * EXPECT_TRUE or ASSERT_TRUE, and on failure they pass most values through PrintToString, which
 * reaches those printers.
 */
#pragma once
// Readable failures and tolerant comparisons for the math tests.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/math.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
// Prints the raw components and then the Euler angles, since a wrong rotation is hard to read from
// x, y, z and w alone.
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler";
    PrintTo(q.eulerAngles(), os);
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace mathtest {

// V must supply a static Approximately(actual, expected, eps), which alone defines what closeness
// means for that type.
template <class V>
::testing::AssertionResult Near(const V& actual, const V& expected, float eps = 1e-4f) {
    if (V::Approximately(actual, expected, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << eps << " of "
                                         << ::testing::PrintToString(expected);
}

// Overload resolution prefers this non-template version for two Colors, so Color needs no
// Approximately; each channel, alpha included, is compared separately.
inline ::testing::AssertionResult Near(const engine::Color& a, const engine::Color& b, float eps = 1e-4f) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > eps)
            return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " is not within " << eps << " of "
                                                 << ::testing::PrintToString(b);
    }
    return ::testing::AssertionSuccess();
}

// Same orientation (q and -q count as equal).
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float maxDegrees = 0.01f) {
    if (engine::Quaternion::Approximately(a, b, maxDegrees)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " differs from "
                                         << ::testing::PrintToString(b) << " by "
                                         << engine::Quaternion::Angle(a, b) << " degrees";
}

// Two angles in degrees name the same direction.
inline ::testing::AssertionResult SameAngle(float a, float b, float eps = 1e-3f) {
    // The difference is wrapped before it is measured, so 370 and 10 compare equal.
    if (std::abs(engine::Mathf::DeltaAngle(a, b)) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not the angle " << b;
}

}  // namespace mathtest

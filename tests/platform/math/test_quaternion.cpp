/*
 * Checks how engine rotations behave in a frame where right is +x, up is +y and forward is +z,
 * with angles in degrees. Tables of inputs are turned into quaternions, applied to vectors or
 * converted back, and compared with hand-worked results. Vectors are compared directly, but
 * rotations go through SameRotation, because q and -q describe one orientation and their
 * components may differ in sign. Where a result is not unique, as at gimbal lock or between
 * opposite directions, the tests check properties of the rotation instead of one fixed answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math_testing.h"

using namespace engine;
using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;

namespace {

// One row of the turn table: rotation applied to input must give expected. The name is printed on
// failure, since the loop gives no other hint of which row broke.
struct TurnCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

// Single-axis rows fix the sign of each angle, and the rows with two angles fix the order.
// Swapping pitch and yaw in Euler(90, 90, 0) would send forward to right instead of down.
TEST(QuaternionTest, TurnsFollowTheLeftHandedConventions) {
    const std::vector<TurnCase> cases = {
        {"yaw right turns forward to right", Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        {"yaw right turns right to back", Quaternion::Euler(0, 90, 0), Vector3::right, Vector3::back},
        {"yaw left turns forward to left", Quaternion::Euler(0, -90, 0), Vector3::forward, Vector3::left},
        {"pitch tilts forward down", Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
        {"pitch tilts up forward", Quaternion::Euler(90, 0, 0), Vector3::up, Vector3::forward},
        {"roll turns up to left", Quaternion::Euler(0, 0, 90), Vector3::up, Vector3::left},
        {"roll about forward axis", Quaternion::AngleAxis(90, Vector3::forward), Vector3::up, Vector3::left},
        {"roll turns right to up", Quaternion::AngleAxis(90, Vector3::forward), Vector3::right, Vector3::up},
        {"axis length does not matter", Quaternion::AngleAxis(90, Vector3{0, 5, 0}), Vector3::forward,
         Vector3::right},
        // Roll first, then pitch, then yaw: pitch takes forward down and yaw leaves down alone.
        {"pitch before yaw", Quaternion::Euler(90, 90, 0), Vector3::forward, Vector3::down},
        // Roll takes up to left, then yaw turns left to forward.
        {"roll before yaw", Quaternion::Euler(0, 90, 90), Vector3::up, Vector3::forward},
        // Roll takes up to left, pitch leaves left alone.
        {"roll before pitch", Quaternion::Euler(90, 0, 90), Vector3::up, Vector3::left},
        {"identity", Quaternion::identity, Vector3{1, 2, 3}, Vector3{1, 2, 3}},
        {"half turn", Quaternion::Euler(0, 180, 0), Vector3{1, 2, 3}, Vector3{-1, 2, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.name;
    }
}

// Multiplication applies its right operand first, so yaw * pitch * roll rolls first and yaws last.
// The angles include values such as 200 and -270, so Euler has to accept input outside a single
// turn or the usual pitch range.
TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 80}, {89, -120, 5}, {200, 33, -270}};
    const Vector3 probes[] = {Vector3::forward, Vector3::up, Vector3{0.3f, -0.7f, 0.2f}};
    for (const Vector3& a : angles) {
        const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up) * Quaternion::AngleAxis(a.x, Vector3::right) *
                                    Quaternion::AngleAxis(a.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed));
        // Turning a vector gives the same result for q and -q, so these comparisons need no
        // allowance for sign.
        for (const Vector3& p : probes) EXPECT_TRUE(Near(Quaternion::Euler(a) * p, composed * p));
    }
}

TEST(QuaternionTest, RotatingAPointAboutAPivot) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(Quaternion::RotateAround({1, 0, 0}, Vector3::zero, yaw90), Vector3{0, 0, -1}));
    // The offset from the pivot is (2,0,1) - (1,0,1) = (1,0,0). Yaw 90 turns it to (0,0,-1), and
    // adding the pivot back gives (1,0,0).
    EXPECT_TRUE(Near(Quaternion::RotateAround({2, 0, 1}, {1, 0, 1}, yaw90), Vector3{1, 0, 0}));
    // A point on the pivot has a zero offset, so no rotation can move it.
    EXPECT_TRUE(Near(Quaternion::RotateAround({1, 5, 1}, {1, 5, 1}, yaw90), Vector3{1, 5, 1}));
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(30, -60, 10);
    const Quaternion b = Quaternion::Euler(-15, 100, 45);
    const Vector3 v{0.5f, -1.0f, 2.0f};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // Guards the check above: if these two rotations happened to commute, a product with its
    // operands swapped would pass as well.
    EXPECT_FALSE(Near((a * b) * v, (b * a) * v));
    // Inverse has to stand on the left, so that it acts after a and undoes it.
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity));
}

// An angle triple passed to Euler and the triple expected back. They differ where the input lies
// outside 0 to 360 or its pitch goes past 90.
struct EulerCase {
    Vector3 in;
    Vector3 out;  // what eulerAngles reports
};

// Reported angles are wrapped into one turn: -30 becomes 330, 720 becomes 0 and -5 becomes 355. A
// triple whose pitch passes the pole comes back as its equivalent, so (120,0,0) reads
// (60,180,180).
TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const std::vector<EulerCase> cases = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 45, 60}, {30, 45, 60}},      {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{10, 350, 5}, {10, 350, 5}},      {{45, -90, 170}, {45, 270, 170}},
        {{80, 10, 20}, {80, 10, 20}},     {{-80, 200, 300}, {280, 200, 300}}, {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 180}, {0, 0, 180}},       {{5, 720, -5}, {5, 0, 355}},        {{89, 123, 45}, {89, 123, 45}},
        // Past straight up the same orientation has pitch 180 - x with yaw and roll flipped.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half-open: a full turn has to be reported as 0, not 360. It is checked
            // apart from the value because SameAngle compares angles around the circle.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_TRUE(SameAngle(e[i], c.out[i], 2e-3f)) << "axis " << i << " of " << testing::PrintToString(c.in);
        }
        // The reported triple must also rebuild the orientation, which ties the expected column to
        // the rotation and not just to a table of numbers.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

// Near pitch 90 or -90 yaw and roll turn about almost the same axis, so the split between them is
// poorly determined. The loop therefore compares only the whole orientation and the pitch, not yaw
// and roll one by one.
TEST(QuaternionTest, EulerAnglesAtGimbalLockKeepTheOrientation) {
    const Vector3 cases[] = {{90, 30, 0}, {90, 30, 40}, {-90, 40, 20}, {89.99f, 30, 40}, {-89.999f, 300, 10}};
    for (const Vector3& c : cases) {
        const Quaternion q = Quaternion::Euler(c);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f)) << testing::PrintToString(c);
        // Pitch -90 is reported as 270, so the comparison has to treat angles a full turn apart as
        // equal.
        EXPECT_TRUE(SameAngle(e.x, c.x, 0.01f)) << testing::PrintToString(c);
    }
    // Exactly up or down, yaw and roll share one axis; roll is reported as 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 40).eulerAngles(), Vector3{90, 350, 0}, 1e-3f));
    // Looking straight down, only yaw minus roll matters: 40 - 250 = -210, which wraps to 150.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 40, 250).eulerAngles(), Vector3{90, 150, 0}, 1e-3f));
    // Looking straight up, the sum matters instead: 40 + 20 = 60.
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 40, 20).eulerAngles(), Vector3{270, 60, 0}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 77, 99).eulerAngles(), Vector3{270, 176, 0}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 11).eulerAngles(), Vector3{90, 349, 0}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 0, 33).eulerAngles(), Vector3{270, 33, 0}, 1e-3f));
}

// The fixed seed makes a failure repeat with the same rotations. Rotations are compared, not
// angles, because different triples can name one orientation.
TEST(QuaternionTest, EulerAnglesRebuildAnyRotation) {
    RandomStream rng(7);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = rng.rotation();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.01f));
    }
}

// Forward is met exactly, while up is only a hint: it need not be perpendicular to forward or of
// unit length. The result may tilt up only within the plane that the two inputs span.
TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInPlane) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::up}, {Vector3::right, Vector3::up},   {{1, 1, 0}, Vector3::up},
        {{-3, 2, -1}, Vector3::up},      {{0, 0, 1}, {1, 1, 0}},          {{2, -5, 0.5f}, {0, 1, 1}},
        {Vector3::back, Vector3::up},    {{0.2f, 0.1f, 0.9f}, Vector3::right},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()));
        const Vector3 up = q * Vector3::up;
        // No row has up parallel to forward, so this cross product has a direction. A zero normal
        // would make the plane check pass for any result.
        const Vector3 planeNormal = Vector3::Cross(c.forward, c.up).normalized();
        EXPECT_NEAR(Vector3::Dot(up, planeNormal), 0.0f, 1e-4f) << "up leaves the forward/up plane";
        // Two opposite directions in that plane are perpendicular to forward. The positive dot
        // product picks the one on the side of the requested up.
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << "up turned upside down";
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // Looking straight down leaves the roll open; the expected choice equals pitch 90, which
    // points the top of the frame forward.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90, 0, 0)));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Up parallel to forward: still looks the right way, no NaN.
    for (const Vector3& f : {Vector3::up, Vector3::down, Vector3{0, 3, 0}}) {
        // With up parallel to forward the roll is arbitrary, so only the viewing direction is
        // checked.
        const Quaternion q = Quaternion::LookRotation(f, Vector3::up);
        EXPECT_TRUE(Near(q * Vector3::forward, f.normalized()));
    }
}

// Rows cover equal, parallel and opposite directions as well as ordinary ones. For opposite
// directions the cross product is zero and many axes are valid, so the test checks the effect and
// the angle, never the axis.
TEST(QuaternionTest, FromToRotationTurnsFromIntoTo) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right}, {{1, 2, 3}, {-2, 0.5f, 1}}, {Vector3::up, Vector3::up},
        {Vector3::forward, Vector3::back},  {Vector3::right, Vector3::left}, {{1, 1, 1}, {-2, -2, -2}},
        {{0, 0, 2}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()))
            << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);
        // Turning by no more than the angle between the inputs proves the shortest arc. A rotation
        // with extra twist could still carry from into to, but its angle would be larger.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(QuaternionTest, AngleBetweenOrientations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    // Yaw 10 and yaw 350 are 20 degrees apart through 0, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(180, 0, 0)), 180.0f, 1e-3f);
    // Small angles stay accurate.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
    // The dot product of q and -q is -1, so Angle has to ignore its sign to report 0 here instead
    // of a full turn.
    EXPECT_NEAR(Quaternion::Angle(q, minusQ), 0.0f, 1e-4f);
    EXPECT_TRUE(Quaternion::Approximately(q, minusQ));
    EXPECT_FALSE(Quaternion::Approximately(q, Quaternion::Euler(20, 30, 40.5f)));
}

TEST(QuaternionTest, SlerpAndLerpGoHalfwayTheShortWay) {
    const Quaternion zero = Quaternion::identity;
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    const Quaternion yaw90Negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    // Both functions share a signature and agree at the midpoint by symmetry, so one set of
    // expectations serves both.
    for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_TRUE(SameRotation(interpolate(zero, yaw90, 0.5f), Quaternion::Euler(0, 45, 0)));
        // Negated, yaw 90 lies on the far side of identity. Blending without flipping a sign would
        // take the long way round and stop at yaw -135 instead of 45.
        EXPECT_TRUE(SameRotation(interpolate(zero, yaw90Negated, 0.5f), Quaternion::Euler(0, 45, 0)));
        // 10 and 350 degrees meet at 0, not at 180; their quaternions have a negative dot.
        EXPECT_TRUE(SameRotation(interpolate(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                                 Quaternion::identity));
        EXPECT_TRUE(SameRotation(interpolate(zero, yaw90, 2.0f), yaw90)) << "t is clamped";
        EXPECT_TRUE(SameRotation(interpolate(zero, yaw90, -1.0f), zero)) << "t is clamped";
        const Quaternion mid = interpolate(Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 100, 0), 0.3f);
        // A weighted sum of two unit quaternions is shorter than one unless they coincide, so Lerp
        // must normalize its result.
        EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    }
    // Kept out of the loop because only Slerp turns at constant speed: a normalized linear blend
    // would reach about 21.6 degrees here, not 22.5.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(zero, yaw90, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(zero, yaw90, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Equal ends have no angle between them, where the textbook slerp weights would divide by
    // zero.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(yaw90, yaw90, 0.5f), yaw90));
}

// The last argument is a step in degrees. A step of 30 covers a third of the way to yaw 90, a step
// of 200 stops at the target, and starting on the target stays there.
TEST(QuaternionTest, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, to, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, to, 200), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
    const Vector3 axis = Vector3{1, 2, 3}.normalized();
    float degrees = 0;
    Vector3 outAxis;
    Quaternion::AngleAxis(70, axis).ToAngleAxis(degrees, outAxis);
    EXPECT_NEAR(degrees, 70.0f, 1e-4f);
    EXPECT_TRUE(Near(outAxis, axis));

    // Identity has no axis of its own, so a fixed one is reported: angle 0 about right. Callers
    // thus get a usable unit axis.
    Quaternion::identity.ToAngleAxis(degrees, outAxis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_TRUE(Near(outAxis, Vector3::right));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity));
}

// Scaling by 3 makes the squared length 9 without changing the orientation, so normalizing must
// recover q. All zeros hold no orientation and become identity.
TEST(QuaternionTest, NormalizeKeepsOrientationAndRescuesZero) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    const Quaternion n = scaled.normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(n, q));
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity));
}

}  // namespace

/*
 * Checks vector arithmetic, geometry and the functions that move a vector toward a target, mostly
 * on Vector3 with spot checks on Vector2 and Vector4. Exact equality is used where the numbers
 * come out exactly or a function must land precisely on its target; other results get a tolerance.
 * Angles are in degrees, and their signs must agree with the rotations that quaternions produce.
 * The damping tests feed position and velocity from one step into the next, since the velocity
 * argument carries the motion between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math_testing.h"

using namespace engine;
using mathtest::Near;

namespace {

// Sine and cosine of 45 degrees, the components of a unit vector halfway between two axes.
constexpr float kHalfSqrt2 = 0.70710678f;

// Each cross product of two axes gives the third in cyclic order. Swapping the operands would flip
// the sign, so these lines also fix the argument order.
TEST(VectorTest, FrameIsLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    // The constants are usable at compile time.
    static_assert(Vector3::up + Vector3::right == Vector3{1, 1, 0});
    static_assert(Vector3::Dot(Vector3::forward, Vector3::back) == -1.0f);
}

TEST(VectorTest, IndexingAndArithmetic) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    v[1] = 5;
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(v, (Vector3{1, 5, 3}));
    v += {1, 1, 1};
    v *= 2;
    // {1,5,3} plus one is {2,6,4}, and doubled it is {4,12,8}.
    EXPECT_EQ(v, (Vector3{4, 12, 8}));
    EXPECT_EQ(-v / 4, (Vector3{-1, -3, -2}));
    EXPECT_NE(v, Vector3::zero);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
    Vector4 w{1, 2, 3, 4};
    w[3] = 8;
    EXPECT_EQ(w * 0.5f + Vector4::one, (Vector4{1.5f, 2, 2.5f, 5}));
    EXPECT_EQ(Vector4::Dot({1, 2, 3, 4}, {4, 3, 2, 1}), 20.0f);
}

TEST(VectorTest, NormalizedHasUnitLengthAndZeroStaysZero) {
    EXPECT_TRUE(Near(Vector3{3, 0, 4}.normalized(), Vector3{0.6f, 0, 0.8f}));
    EXPECT_NEAR((Vector3{-7, 2, 11}.normalized().magnitude()), 1.0f, 1e-6f);
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    // A length of 1e-7 already counts as zero, so tiny vectors give zero rather than a direction
    // made mostly of rounding noise.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}.normalized()), Vector3::zero);
    Vector2 v{0, -5};
    // Normalize changes the vector in place, whereas normalized returns the result.
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_NEAR((Vector4{1, 1, 1, 1}.normalized().magnitude()), 1.0f, 1e-6f);
}

TEST(VectorTest, ConversionsKeepXY) {
    EXPECT_EQ(ToVector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(ToVector3(Vector2{1, 2}, 7), (Vector3{1, 2, 7}));
    EXPECT_EQ(ToVector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
    EXPECT_EQ(ToVector4(Vector3{1, 2, 3}, 1), (Vector4{1, 2, 3, 1}));
    // Going from four components to three drops w; x, y and z are not divided by it.
    EXPECT_EQ(ToVector3(Vector4{1, 2, 3, 4}), (Vector3{1, 2, 3}));
}

TEST(VectorTest, AngleIsUnsignedAndAccurate) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90},
        {Vector3::right, Vector3::left, 180},
        {{1, 1, 0}, Vector3::right, 45},
        {{2, 0, 0}, {5, 0, 0}, 0},
        {{1, 0, 0}, {1, 1e-4f, 0}, 1e-4f * Mathf::Rad2Deg},  // acos of the dot would read 0
        {Vector3::zero, Vector3::up, 0},
    };
    // The tolerance has a fixed part and one that grows with the angle. For the tiny angle of
    // about 0.0057 degrees it stays near 1e-5, so an answer of 0 fails.
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-5f + c.degrees * 1e-5f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, {-1, 1}), 135.0f, 1e-4f);
}

// The sign is positive when the cross product of from and to points along the axis. Forward to
// right gives up, so that turn is 90 about up and -90 about down.
TEST(VectorTest, SignedAngleSign) {
    struct Case {
        Vector3 from, to, axis;
        float degrees;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90},   // turning right is positive yaw
        {Vector3::forward, Vector3::left, Vector3::up, -90},
        {Vector3::forward, Vector3::right, Vector3::down, -90},
        {Vector3::forward, {1, 0, -1}, Vector3::up, 135},
        {Vector3::up, Vector3::left, Vector3::forward, 90},  // positive roll turns up to left
        {Vector3::forward, Vector3::down, Vector3::right, 90},  // positive pitch tilts forward down
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f);
    // Agrees with the rotation that yaw produces.
    const Vector3 turned = Quaternion::Euler(0, 30, 0) * Vector3::forward;
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, turned, Vector3::up), 30.0f, 1e-4f);

    // In two dimensions counterclockwise is positive: right to up is 90, and Perpendicular turns
    // the same way, from (x, y) to (-y, x).
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, {-1, -1}), -135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector2::Perpendicular({2, 3}), (Vector2{-3, 2}));
}

TEST(VectorTest, ProjectionsReflectionAndClamp) {
    // The dot product is 8 and the squared length of the target is 4, so the result is 2 * (0,2,0)
    // = (0,4,0). The target therefore need not have unit length.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3{0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3{3, 0, 5}));
    // Projecting onto zero would divide by a zero squared length; the result is zero instead.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3{1, 1, 0}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up), Vector2{1, 1}));
    // The length 10 is cut to 5 by halving each component, which keeps the direction. The next
    // check shows that a shorter vector is left alone.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3{0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), (Vector3{0, 3, 0}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6, 8}, 5), Vector2{3, 4}));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), (Vector3{2, 5, 3}));
    EXPECT_NEAR(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f, 1e-6f);
}

TEST(VectorTest, LerpClampsUnlessUnclamped) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{5, 10, 15}));
    // With t clamped to 1 the result must equal b exactly, not merely come close.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20, 40, 60}));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3.0f), (Vector2{2, 4}));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 1.5f), Vector4::one);
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
    struct Case {
        Vector3 from, to;
        float step;
        Vector3 expected;
    };
    // The rows cover a partial step, a step longer than the distance, a diagonal step of half the
    // distance 5, and a start on the target, where there is no direction to divide out.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}},
        {{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::MoveTowards(c.from, c.to, c.step), c.expected));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {1, 0}, 5), (Vector2{1, 0}));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4::one, 10), Vector4::one);
}

// Direction and length are interpolated separately: the direction turns at constant speed while
// the length changes linearly.
TEST(VectorTest, SlerpTurnsDirectionAndLerpsLength) {
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 0.5f), Vector3{kHalfSqrt2, 0, kHalfSqrt2}));
    // Lengths 2 and 4 give 3 at 45 degrees. A straight blend would give (2,0,1), whose length is
    // only about 2.24.
    const Vector3 mid = Vector3::Slerp(Vector3::forward * 2, Vector3::right * 4, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward), 45.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 1.0f / 3.0f),
                     Quaternion::Euler(0, 30, 0) * Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 5.0f), Vector3::right)) << "t is clamped";
    // Twice the 90 degree turn carries on past right to back.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::forward, Vector3::right, 2.0f), Vector3::back));
    // Opposite directions still turn through a perpendicular, never through zero.
    const Vector3 across = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    // Any perpendicular direction is a valid halfway point, so the test checks only the length and
    // the right angle.
    EXPECT_NEAR(Vector3::Dot(across, Vector3::forward), 0.0f, 1e-5f);
    // Zero has no direction to turn from, so the result is the plain linear blend.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3::up, 0.5f), Vector3{0, 0.5f, 0}));
}

// The third argument limits the turn in degrees and the fourth limits the change in length; the
// two limits act independently.
TEST(VectorTest, RotateTowardsTurnsByAtMostTheStep) {
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 30, 0), Vector3{0.5f, 0, 0.8660254f}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 120, 10), Vector3::right * 3));
    // The 90 degree allowance completes the turn, but the length may grow only from 1 to 2 on its
    // way to 3.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 90, 1), Vector3::right * 2));
    const Vector3 fromBehind = Vector3::RotateTowards(Vector3::forward, Vector3::back, 90, 0);
    EXPECT_NEAR(fromBehind.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(fromBehind, Vector3::forward), 90.0f, 1e-3f);
}

TEST(VectorTest, OrthoNormalizeMakesAnOrthonormalBasis) {
    Vector3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
    // All three vectors are rewritten in order. The first keeps its direction, t loses its part
    // along n and becomes right, and b loses its parts along both and becomes forward.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, Vector3::up));
    EXPECT_TRUE(Near(t, Vector3::right));
    EXPECT_TRUE(Near(b, Vector3::forward));
    Vector3 n2{1, 0, 0}, t2{3, 0, 0}, b2 = Vector3::zero;  // degenerate tangent and binormal
    // Removing the part along n2 leaves nothing of t2, and b2 starts as zero, so replacements must
    // be chosen. Their directions are open; only unit lengths and right angles are required.
    Vector3::OrthoNormalize(n2, t2, b2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(b2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, b2), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(t2, b2), 0.0f, 1e-5f);
}

// Runs a follower toward a target and reports what a player would see.
struct DampRun {
    bool overshot = false;
    // Largest distance covered in one step divided by dt, measured from positions and not read
    // from the velocity that SmoothDamp keeps.
    float maxSpeed = 0;
    float finalDistance = 0;
};

// Starts at rest and simulates about the given number of seconds in steps of dt. The same vel goes
// into each call, because SmoothDamp reads and updates it; resetting it would lose the built-up
// speed.
DampRun RunSmoothDamp(const Vector3& start, const Vector3& target, float smoothTime, float maxSpeed, float dt,
                      float seconds) {
    DampRun run;
    Vector3 pos = start, vel = Vector3::zero;
    const Vector3 toTarget = target - start;
    for (float t = 0; t < seconds; t += dt) {
        const Vector3 next = Vector3::SmoothDamp(pos, target, vel, smoothTime, maxSpeed, dt);
        run.maxSpeed = Mathf::Max(run.maxSpeed, Vector3::Distance(next, pos) / dt);
        // Past the target, the offset from it points the same way as the whole path, so the dot
        // product turns positive. The small margin absorbs rounding, and the flag stays set once
        // raised.
        if (Vector3::Dot(next - target, toTarget) > 1e-6f) run.overshot = true;
        pos = next;
    }
    run.finalDistance = Vector3::Distance(pos, target);
    return run;
}

TEST(VectorTest, SmoothDampApproachesWithoutOvershootAndReaches) {
    struct Case {
        float smoothTime, maxSpeed, dt;
    };
    // The rows mix capped and uncapped speeds with fine and coarse steps, up to a dt of half the
    // smoothing time, where a crude integration is most likely to overshoot.
    const Case cases[] = {{0.3f, Mathf::Infinity, 1 / 60.0f}, {0.3f, 5.0f, 1 / 60.0f}, {1.0f, 2.0f, 0.1f},
                          {0.05f, Mathf::Infinity, 1 / 30.0f}, {0.5f, 100.0f, 0.25f}};
    for (const auto& c : cases) {
        const DampRun run = RunSmoothDamp({0, 0, 0}, {10, 0, -4}, c.smoothTime, c.maxSpeed, c.dt, 20.0f);
        EXPECT_FALSE(run.overshot) << c.smoothTime << " " << c.dt;
        EXPECT_LT(run.finalDistance, 1e-3f) << c.smoothTime << " " << c.dt;
        // Allows one percent for rounding above the cap. An infinite cap stays infinite here, so
        // uncapped rows pass this check.
        EXPECT_LE(run.maxSpeed, c.maxSpeed * 1.01f) << c.smoothTime << " " << c.dt;
    }
    // With a speed cap over a long way the follower cruises near the cap.
    const DampRun capped = RunSmoothDamp({0, 0, 0}, {100, 0, 0}, 0.3f, 5.0f, 1 / 60.0f, 30.0f);
    // At 5 units per second the 100 units take at least 20 seconds, so there is a long cruise.
    // This lower bound catches a cap that slows the follower too much.
    EXPECT_GT(capped.maxSpeed, 4.5f);
}

TEST(VectorTest, SmoothDampArrivingFastStopsAtTheTarget) {
    // Left-over speed from an earlier target would carry a plain spring past this one.
    Vector3 pos = Vector3::zero, vel{50, 0, 0};
    const Vector3 target{1, 0, 0};
    for (int i = 0; i < 120; ++i) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, Mathf::Infinity, 1 / 60.0f);
        // Checked at every step, because a follower that passed the target and came back would
        // still satisfy the final checks.
        ASSERT_LE(pos.x, target.x) << "passed the target at step " << i;
    }
    EXPECT_EQ(pos, target);
    // Leftover velocity must be cleared on arrival, or the next call would push the follower off
    // the target again.
    EXPECT_EQ(vel, Vector3::zero);
}

TEST(VectorTest, SmoothDampWithZeroDeltaTimeStaysPutAndFinite) {
    Vector3 vel{1, 2, 3};
    // No time passes, so the position must not move even though the velocity is not zero.
    const Vector3 p = Vector3::SmoothDamp({1, 1, 1}, {5, 5, 5}, vel, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(p, (Vector3{1, 1, 1}));
    Vector3 still = Vector3::zero;
    // At rest on the target with dt 0, a velocity computed as distance over time would be 0 / 0,
    // hence the check for finite components.
    const Vector3 q = Vector3::SmoothDamp({2, 2, 2}, {2, 2, 2}, still, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(q, (Vector3{2, 2, 2}));
    EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.y) && std::isfinite(still.z));

    Vector2 v2 = Vector2::zero;
    Vector2 p2 = {0, 0};
    // Runs 10 simulated seconds, 50 times the smoothing time, so the two-dimensional version has
    // ample time to settle.
    for (int i = 0; i < 600; ++i) p2 = Vector2::SmoothDamp(p2, {3, 4}, v2, 0.2f, Mathf::Infinity, 1 / 60.0f);
    EXPECT_TRUE(Near(p2, Vector2{3, 4}, 1e-3f));
}

}  // namespace

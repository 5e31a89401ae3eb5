/*
 * Exercises the scalar math helpers: angles, interpolation, rounding, powers of two, damping,
 * noise and gamma. Pure functions are checked against tables of inputs and results. The damping
 * tests instead run a simulation loop that feeds each position and velocity into the next call,
 * asserting limits at each step. Noise has no expected values to compare with, so its range,
 * spread, smoothness and repeatability are tested.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>
#include <vector>

#include "math_testing.h"

using namespace engine;

namespace {

TEST(MathfTest, DeltaAngleTakesTheShortWay) {
    struct Case {
        float from, to, delta;
    };
    // The difference is reduced by whole turns: 0 to -190 becomes -190+360 = 170, and 1000 to 20
    // becomes -980+1080 = 100. An exact half turn is expected as +180 from either side, as in 180
    // to 0.
    const Case cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180},  {180, 0, 180}, {0, 540, 180}, {720, 0, 0},
        {0, -190, 170}, {90, -90, 180}, {45, 45, 0},   {-10, 10, 20}, {1000, 20, 100},
    };
    for (const auto& c : cases) {
        const float d = Mathf::DeltaAngle(c.from, c.to);
        EXPECT_NEAR(d, c.delta, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_GE(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(MathfTest, AngleHelpersWrapAround) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // The step of 30 exceeds the 20 degree gap, so the result is the target as passed in, 10, and
    // not the equivalent 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f, 1e-4f);
    // The midpoint may come out as 0 or 360, so it is compared as a direction and not as a number.
    EXPECT_TRUE(mathtest::SameAngle(Mathf::LerpAngle(350, 10, 0.5f), 0.0f));
    EXPECT_TRUE(mathtest::SameAngle(Mathf::LerpAngle(350, 10, 3.0f), 10.0f)) << "t is clamped";

    // SmoothDampAngle reads and updates this velocity, so the same variable has to persist across
    // the loop.
    float vel = 0;
    float a = 350;
    for (int i = 0; i < 300; ++i) {
        const float next = Mathf::SmoothDampAngle(a, 10, vel, 0.2f, Mathf::Infinity, 1 / 60.0f);
        // The angle climbs past 360 towards 370 without wrapping. A result folded back to 10, or a
        // turn downwards through 180, would break this check.
        ASSERT_GE(next, a) << "went the long way round";
        a = next;
    }
    EXPECT_TRUE(mathtest::SameAngle(a, 10.0f, 1e-2f));
}

TEST(MathfTest, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat takes a floored remainder, so -1 with length 3 gives 2, not -1. PingPong has period 2
    // * length and folds the second half back: 4 gives 6-4 = 2, and 370 with length 360 gives
    // 720-370 = 350.
    const Case cases[] = {
        {0, 3, 0, 0},     {1, 3, 1, 1},       {3, 3, 0, 3},   {4, 3, 1, 2}, {6, 3, 0, 0},
        {7.5f, 3, 1.5f, 1.5f}, {-1, 3, 2, 1}, {-4, 3, 2, 2}, {370, 360, 10, 350}, {-10, 360, 350, 10},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f) << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(MathfTest, LerpFamilyClampsT) {
    struct Case {
        float t, lerp, unclamped, smooth;
    };
    // From 0 to 10.
    const Case cases[] = {
        {0, 0, 0, 0}, {0.25f, 2.5f, 2.5f, 1.5625f}, {0.5f, 5, 5, 5}, {1, 10, 10, 10}, {1.5f, 10, 15, 10},
        {-1, 0, -10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, c.t), c.unclamped) << c.t;
        // SmoothStep eases with 3t²-2t³ after clamping t: at 0.25 that is 0.15625, times 10 is
        // 1.5625.
        EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, c.t), c.smooth) << c.t;
    }
    // Descending ends work the same way: 10 - 1.5625 = 8.4375.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 0, 0.25f), 8.4375f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 25), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0.0f);
    // A reversed range needs no special care from the caller: (12-20)/(10-20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    // Equal ends would divide by zero, so the defined answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(7.5f, 0, 5), 5.0f);
    EXPECT_EQ(Mathf::Clamp(-2, 0, 5), 0);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    struct Case {
        float from, to, step, expected;
    };
    // Once the remaining distance is no larger than the step, the target itself is returned, as in
    // 0 to 10 with step 20. Steps are positive sizes, and the direction comes from the two ends.
    const Case cases[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {10, 0, 30, 0}, {5, 5, 1, 5}, {-1, 1, 2, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.from, c.to, c.step), c.expected);
}

TEST(MathfTest, RoundingHalvesToEvenAndSaturates) {
    struct Case {
        float in;
        float round;
        int floorInt, ceilInt, roundInt;
    };
    // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Rounding halves
    // away from zero would fail on 0.5 and 2.5.
    const Case cases[] = {
        {0.5f, 0, 0, 1, 0},    {1.5f, 2, 1, 2, 2},    {2.5f, 2, 2, 3, 2},     {-0.5f, 0, -1, 0, 0},
        {-1.5f, -2, -2, -1, -2}, {2.4f, 2, 2, 3, 2},   {2.6f, 3, 2, 3, 3},     {-2.6f, -3, -3, -2, -3},
        {3.0f, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorInt) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilInt) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.roundInt) << c.in;
    }
    // Converting an out-of-range float to int is undefined in C++, so the helpers must limit the
    // value first. NaN has no nearest integer and maps to 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, SignMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive; testing the sign bit would
    // give -1 here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list has no minimum, and the result is 0 instead of a read past the end.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    const auto mixed = Mathf::Min(1, 0.5f);
    // Mixed arguments must yield their common type. If the result were int, 0.5 would be truncated
    // to 0. The const comes from the variable's declaration.
    static_assert(std::is_same_v<decltype(mixed), const float>);
    EXPECT_EQ(mixed, 0.5f);
    EXPECT_EQ(Mathf::Max(2, 9), 9);
    EXPECT_EQ(Mathf::Abs(-4), 4);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with the magnitude of the operands: a gap of 0.5 is accepted at a
    // million, yet 1e-6 is too far from zero.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int in, closest, next;
        bool isPower;
    };
    // Closest resolves ties upward: 6 is 2 away from both 4 and 8 and gives 8, whereas 5 gives 4.
    // Zero and negatives give 1. For INT_MAX the next power, 2^31, does not fit in an int, so the
    // result stays at 2^30.
    const Case cases[] = {
        {0, 1, 1, false},     {1, 1, 1, true},       {2, 2, 2, true},       {3, 4, 4, false},
        {5, 4, 8, false},     {6, 8, 8, false},      {7, 8, 8, false},      {96, 128, 128, false},
        {100, 128, 128, false}, {1000, 1024, 1024, false}, {1024, 1024, 1024, true}, {-8, 1, 1, false},
        {1 << 30, 1 << 30, 1 << 30, true}, {INT_MAX, 1 << 30, 1 << 30, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    }
}

// Critically damped follow, one float at a time.
TEST(MathfTest, SmoothDampApproachesRespectsMaxSpeedAndArrives) {
    struct Case {
        float from, to, smoothTime, maxSpeed, dt;
    };
    // The cases cover free motion, a tight speed limit, a descending move, and a time step twenty
    // times longer than the smoothing time.
    const Case cases[] = {{0, 10, 0.3f, Mathf::Infinity, 1 / 60.0f},
                          {0, 100, 0.3f, 5, 1 / 60.0f},
                          {20, -5, 1.0f, 3, 0.1f},
                          {0, 1, 0.01f, Mathf::Infinity, 0.2f}};
    for (const auto& c : cases) {
        float pos = c.from, vel = 0, fastest = 0;
        // Simulates 60 seconds, ample for the slowest case, which needs at least 100/5 = 20
        // seconds at its speed limit.
        for (int i = 0; i < static_cast<int>(60 / c.dt); ++i) {
            const float next = Mathf::SmoothDamp(pos, c.to, vel, c.smoothTime, c.maxSpeed, c.dt);
            fastest = Mathf::Max(fastest, Mathf::Abs(next - pos) / c.dt);
            // Multiplying by the direction of travel lets one check serve rising and falling
            // moves. From 20 to -5, a position of -4 gives 1 * -25, which is negative and so still
            // short of the target.
            ASSERT_LE((next - c.to) * (c.to - c.from), 0.0f) << "passed the target";
            ASSERT_GE((next - pos) * (c.to - c.from), 0.0f) << "moved away from the target";
            pos = next;
        }
        EXPECT_NEAR(pos, c.to, 1e-3f);
        // The 1% margin absorbs rounding in the measured speed; with an infinite limit the check
        // always holds.
        EXPECT_LE(fastest, c.maxSpeed * 1.01f);
    }
}

TEST(MathfTest, SmoothDampArrivingFastStopsAtTheTarget) {
    // At 50 units per second the first step alone could cover 50/60 = 0.83 of the single unit to
    // go, so plain damping would be likely to overshoot. The position must land exactly on the
    // target and the leftover velocity must be cleared.
    float pos = 0, vel = 50;
    for (int i = 0; i < 120; ++i) {
        pos = Mathf::SmoothDamp(pos, 1, vel, 0.3f, Mathf::Infinity, 1 / 60.0f);
        ASSERT_LE(pos, 1.0f) << "passed the target at step " << i;
    }
    EXPECT_EQ(pos, 1.0f);
    EXPECT_EQ(vel, 0.0f);
}

TEST(MathfTest, SmoothDampAtRestWithZeroDeltaTimeStaysFinite) {
    float vel = 0;
    // With no time elapsed and no distance left, deriving velocity as movement over time would be
    // 0/0, and that NaN would spoil later calls.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, vel, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_TRUE(std::isfinite(vel));
    vel = 0;
    EXPECT_EQ(Mathf::SmoothDamp(0, 3, vel, 0.2f, Mathf::Infinity, 0.0f), 0.0f);
    EXPECT_TRUE(std::isfinite(vel));
}

TEST(MathfTest, PerlinNoiseStaysInRangeAndVaries) {
    // Each extreme starts at the opposite end of the range, so the first sample replaces it unless
    // it equals that end.
    float lo = 1, hi = 0;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            // Negative, fractional and huge coordinates in one sweep.
            const float x = (i - 50) * 0.37f + (i % 10 == 0 ? 1e6f * i : 0.0f);
            // Every tenth row shifts y by 3e9, beyond a 32-bit int, so lattice cells cannot be
            // found by a plain cast to int.
            const float y = (j - 50) * 0.53f - (j % 10 == 0 ? 3e9f : 0.0f);
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            lo = Mathf::Min(lo, n);
            hi = Mathf::Max(hi, n);
        }
    }
    EXPECT_LT(lo, 0.25f) << "noise is squashed toward the middle";
    EXPECT_GT(hi, 0.75f) << "noise is squashed toward the middle";
    for (float bad : {Mathf::Infinity, Mathf::NegativeInfinity, std::nanf(""), 3.4e38f}) {
        const float n = Mathf::PerlinNoise(bad, 0.3f);
        // Both comparisons are false for NaN, so this also proves that non-finite input gives an
        // ordinary number.
        EXPECT_TRUE(n >= 0.0f && n <= 1.0f) << bad;
    }
}

TEST(MathfTest, PerlinNoiseIsSmoothAndDeterministic) {
    float maxStep = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = -10.0f + i * 0.01f, y = 3.3f + i * 0.004f;
        const float a = Mathf::PerlinNoise(x, y);
        EXPECT_EQ(a, Mathf::PerlinNoise(x, y));
        // A nudge of 0.001 may change the noise by less than 0.01, which exposes jumps at cell
        // borders.
        maxStep = Mathf::Max(maxStep, Mathf::Abs(Mathf::PerlinNoise(x + 0.001f, y) - a));
    }
    EXPECT_LT(maxStep, 0.01f);
    // The same spot in the neighbouring cell must differ, or the pattern would repeat every unit.
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(1.3f, 0.7f));
    // Period 256 on both axes.
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(256.3f, -255.3f), 1e-4f);

    float lo = 1, hi = 0, step = 0;
    for (int i = 0; i < 10000; ++i) {
        // The sweep ends near 4729. Around 5000 adjacent floats are about 0.0005 apart, so the
        // 0.001 nudge below still changes x.
        const float x = -5000.0f + i * 0.973f;
        const float n = Mathf::Perlin1D(x);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        lo = Mathf::Min(lo, n);
        hi = Mathf::Max(hi, n);
        step = Mathf::Max(step, Mathf::Abs(Mathf::Perlin1D(x + 0.001f) - n));
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    EXPECT_LT(step, 0.01f);
}

TEST(MathfTest, GammaCurve) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.21404f), 0.5f, 1e-4f);
    // The sRGB curve is a straight line up to about 0.04 and a power curve above it, so these
    // values test both pieces.
    for (float v : {0.0f, 0.001f, 0.04f, 0.3f, 0.8f, 1.0f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
}

}  // namespace

/*
 * Checks the random stream at three levels: the raw integer sequence, the ranges and evenness of
 * scalar draws, and the shapes that spatial samples must stay in. Seeds are fixed, so the
 * statistical bounds give the same verdict on each run. Each draw advances its stream, so the
 * tests that compare sequences must draw in the same order on both sides.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "math_testing.h"

using namespace engine;

namespace {

// Takes the stream by reference, so the caller's generator moves on by n values and a second call
// continues the sequence.
std::vector<float> Draw(RandomStream& rng, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(rng.value());
    return out;
}

TEST(RandomTest, GeneratorIsStandardPcg32) {
    // Seeded the way the PCG reference seeds (42, 54), the raw output must match
    // the reference sequence: that is what makes runs repeat on every platform.
    RandomStream rng;
    // Start from state 0 with the odd increment 109, step, add the seed 42, then step again.
    // Changing this order would start the sequence at another point.
    rng.setState({0, (54u << 1u) | 1u});
    rng.NextUInt();
    RandomStream::State s = rng.state();
    s.state += 42;
    rng.setState(s);
    rng.NextUInt();
    const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);
}

TEST(RandomTest, SameSeedSameSequence) {
    RandomStream a(1234), b(1234), c(1235);
    const auto seqA = Draw(a, 100);
    EXPECT_EQ(seqA, Draw(b, 100));
    EXPECT_NE(seqA, Draw(c, 100));

    Random::InitState(1234);
    std::vector<float> shared;
    for (int i = 0; i < 100; ++i) shared.push_back(Random::value());
    EXPECT_EQ(shared, seqA);

    // Saving and restoring the state replays the same numbers.
    Random::InitState(99);
    // Moves off the seed, so that the saved state lies inside the sequence and a plain reseed
    // could not pass.
    Random::value();
    const Random::State saved = Random::state();
    const float x = Random::Range(0.0f, 100.0f);
    const Vector3 p = Random::insideUnitSphere();
    Random::setState(saved);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), x);
    EXPECT_EQ(Random::insideUnitSphere(), p);
}

TEST(RandomTest, FloatRangesAreInclusiveAndCovered) {
    RandomStream rng(5);
    float lo = 1, hi = 0, sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = Mathf::Min(lo, v);
        hi = Mathf::Max(hi, v);
        sum += v;
        const float r = rng.Range(-2.5f, 7.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.0f);
        const float swapped = rng.Range(3.0f, 1.0f);
        ASSERT_GE(swapped, 1.0f);
        ASSERT_LE(swapped, 3.0f);
    }
    // With 20000 draws, both ends of the interval should be approached closely.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_NEAR(sum / 20000, 0.5f, 0.01f);
    EXPECT_EQ(rng.Range(4.0f, 4.0f), 4.0f);
}

// The maximum is excluded, so Range(-3, 4) has seven outcomes, -3 to 3. Empty or reversed bounds
// return the first argument.
TEST(RandomTest, IntRangeExcludesMaxAndHitsEveryValue) {
    RandomStream rng(11);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = rng.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.Range(7, 8), 7);
    for (int i = 0; i < 1000; ++i) {
        // This span is 2^32 - 1, too large for a signed int.
        const int wide = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // A span of 3 * 2^30 does not divide 2^32: a plain modulo would put half the
    // draws in the lowest third.
    int lowThird = 0;
    // The lowest third runs from -2^31 up to -2^30. An even draw puts 10000 of 30000 there; a
    // plain modulo would put about 15000.
    for (int i = 0; i < 30000; ++i) lowThird += rng.Range(INT_MIN, 1 << 30) < -(1 << 30) ? 1 : 0;
    EXPECT_NEAR(lowThird, 10000, 500);
    // Roughly even: each of 4 buckets gets about a quarter.
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) ++counts[rng.Range(0, 4)];
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(RandomTest, SpatialSamplesStayInTheirShapes) {
    RandomStream rng(3);
    Vector3 sphereSum = Vector3::zero;
    for (int i = 0; i < 10000; ++i) {
        const Vector3 in = rng.insideUnitSphere();
        ASSERT_LT(in.magnitude(), 1.0f);
        sphereSum += in;
        ASSERT_NEAR(rng.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LT(rng.insideUnitCircle().magnitude(), 1.0f);
        const Quaternion q = rng.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_LT((sphereSum / 10000).magnitude(), 0.03f) << "samples lean to one side";

    for (int i = 0; i < 1000; ++i) {
        // Equal minimum and maximum pin saturation to 1 and value to 0.5, while hue stays free and
        // is not checked.
        const Color c = rng.ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f);
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        ASSERT_NEAR(s, 1.0f, 1e-4f);
        ASSERT_NEAR(v, 0.5f, 1e-4f);
        ASSERT_EQ(c.a, 1.0f);
    }
}

}  // namespace

// Smooth-damped values: arrive, respect the speed limit, and take the short way round for angles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/smooth_damp.h"

using namespace engine;

// A float and a vector cover the same distance of 10 side by side for 1800 steps, or 30 seconds.
// Even the slowest case, at 2 units per second, needs only a little over 5 seconds, so arrival is
// a fair demand.
TEST(SmoothDamp, ArrivesWithinTheSpeedLimit) {
    struct Case {
        float smoothTime, maxSpeed;
    } cases[] = {{0.3f, Mathf::Infinity}, {0.3f, 5.0f}, {1.0f, 2.0f}, {0.05f, 50.0f}};
    const float dt = 1.0f / 60;
    for (const Case& c : cases) {
        DampedFloat f{0, 0, c.smoothTime, c.maxSpeed};
        DampedVector3 v{Vector3::zero, Vector3::zero, c.smoothTime, c.maxSpeed};
        const Vector3 goal = Vector3{3, 4, 0} * 2.0f;  // 10 away, like the float
        float prevF = 0, fastest = 0;
        Vector3 prevV = Vector3::zero;
        for (int i = 0; i < 60 * 30; ++i) {
            f.Step(10.0f, dt);
            v.Step(goal, dt);
            // Speed is worked out from the distance really moved in a step, not read from the
            // stored velocity.
            fastest = std::max({fastest, (f.value - prevF) / dt, Vector3::Distance(prevV, v.value) / dt});
            EXPECT_LE(f.value, 10.0f) << "never passes the target";
            prevF = f.value;
            prevV = v.value;
        }
        EXPECT_NEAR(f.value, 10.0f, 1e-3f);
        EXPECT_LT(Vector3::Distance(v.value, goal), 1e-3f);
        // An infinite limit gives nothing to compare with. For the others, 1% is left for rounding
        // in the small differences divided by dt.
        if (std::isfinite(c.maxSpeed)) {
            EXPECT_LE(fastest, c.maxSpeed * 1.01f) << "max speed " << c.maxSpeed;
        }
    }
}

// From 350 to 10 the short way is +20, so the value ends at 370 and isn't wrapped back to 10. The
// y angle goes from 10 to 350 by -20 and ends at -10.
TEST(SmoothDamp, AnglesGoTheShortWayRound) {
    DampedAngle a{350.0f, 0, 0.2f};
    DampedEuler e{{350.0f, 10.0f, 0.0f}, Vector3::zero, 0.2f};
    float prev = a.value;
    for (int i = 0; i < 300; ++i) {
        a.Step(10.0f, 1.0f / 60);
        e.Step({10.0f, 350.0f, 0.0f}, 1.0f / 60);
        EXPECT_GE(a.value, prev) << "up through 360, not down through 180";
        prev = a.value;
    }
    EXPECT_NEAR(a.value, 370.0f, 1e-2f);
    EXPECT_NEAR(e.value.x, 370.0f, 1e-2f);
    EXPECT_NEAR(e.value.y, -10.0f, 1e-2f);
    EXPECT_TRUE(Quaternion::Approximately(e.rotation(), Quaternion::Euler(10, -10, 0), 0.05f));
}

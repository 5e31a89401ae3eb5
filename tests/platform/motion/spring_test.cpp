// The critically damped spring step, its convergence, and the rotation spring's short way round.
#include <gtest/gtest.h>

#include "platform/motion/spring.h"

using namespace engine;

TEST(Spring, StepMatchesHandComputedValues) {
    // velocity = (v - (p - target) w^2 dt) / (1 + w dt)^2, then p += velocity dt.
    struct Case {
        float p, v, target, omega, dt, expectP, expectV;
    } cases[] = {
        {0, 0, 1, 2, 0.1f, 0.0277778f, 0.2777778f},        // (0 + 1*4*0.1) / 1.44
        {0.0277778f, 0.2777778f, 1, 2, 0.1f, 0.0740741f, 0.4629630f},  // the second step of the same run
        {1, -2, 0, 5, 0.05f, 0.896f, -2.08f},              // (-2 - 1*25*0.05) / 1.5625
        {3, 0, 3, 8, 0.02f, 3, 0},                         // at rest on the target
    };
    for (const Case& c : cases) {
        SpringFloat s{c.p, 0};
        s.velocity = c.v;
        EXPECT_NEAR(s.Step(c.target, c.omega, c.dt), c.expectP, 1e-5f);
        EXPECT_NEAR(s.velocity, c.expectV, 1e-5f);
    }
    // The vector springs run the same law on every component.
    SpringVector3 v3{{0, 1, 3}, 5};
    v3.velocity = {0, -2, 0};
    v3.Step({1, 0, 3}, 2, 0.1f);  // omega given explicitly wins over the stored one
    EXPECT_NEAR(v3.position.x, 0.0277778f, 1e-5f);
    EXPECT_NEAR(v3.position.y, 1.0f + 0.1f * (-2.0f - 0.4f) / 1.44f, 1e-5f);
    EXPECT_NEAR(v3.position.z, 3.0f, 1e-6f);
    SpringVector2 v2{{1, 0}, 5};
    v2.velocity = {-2, 0};
    v2.Step({0, 1}, 0.05f);  // the stored omega
    EXPECT_NEAR(v2.position.x, 0.896f, 1e-5f);
    EXPECT_NEAR(v2.velocity.y, 1.25f / 1.5625f, 1e-5f);
}

TEST(Spring, ConvergesFromRestWithoutOvershoot) {
    struct Case {
        float omega, dt;
    } cases[] = {{3, 1.0f / 60}, {20, 1.0f / 60}, {20, 0.25f}, {5, 0.02f}, {100, 1.0f / 30}};
    for (const Case& c : cases) {
        SpringFloat s{100.0f, c.omega};
        float prev = s.position;
        for (float t = 0; t < 10.0f / c.omega + 1.0f; t += c.dt) {
            s.Step(-20.0f, c.dt);
            EXPECT_GE(s.position, -20.0f) << "overshot, omega " << c.omega << " dt " << c.dt;
            EXPECT_LE(s.position, prev) << "turned back";
            prev = s.position;
        }
        EXPECT_NEAR(s.position, -20.0f, 0.05f) << "omega " << c.omega << " dt " << c.dt;
    }
    SpringVector3 jump{{5, 5, 5}, 5};
    jump.Step({1, 2, 3}, 999.0f);
    EXPECT_LT(Vector3::Distance(jump.position, {1, 2, 3}), 0.01f) << "a huge step lands on the target";
}

TEST(Spring, QuaternionTakesTheShortWayAndStaysUnit) {
    const Quaternion target = Quaternion::Euler(10, 120, -30);
    const Quaternion negated{-target.x, -target.y, -target.z, -target.w};  // the same rotation
    SpringQuaternion a{Quaternion::identity, 8}, b{Quaternion::identity, 8};
    for (int i = 0; i < 120; ++i) {
        a.Step(target, 1.0f / 60);
        b.Step(negated, 1.0f / 60);
        EXPECT_FLOAT_EQ(a.position.x, b.position.x);
        EXPECT_FLOAT_EQ(a.position.w, b.position.w);
        const float n = Quaternion::Dot(a.position, a.position);
        EXPECT_NEAR(n, 1.0f, 1e-5f);
    }
    EXPECT_LT(Quaternion::Angle(a.position, target), 0.05f);

    // From rest, a step is the float spring's step in each component, then normalised.
    SpringQuaternion still{Quaternion::identity, 8};
    SpringFloat cx{0, 8}, cy{0, 8}, cz{0, 8}, cw{1, 8};
    const Quaternion first = still.Step(target, 1.0f / 60);
    const Quaternion byParts = Quaternion::Normalize(
        {cx.Step(target.x, 1.0f / 60), cy.Step(target.y, 1.0f / 60), cz.Step(target.z, 1.0f / 60), cw.Step(target.w, 1.0f / 60)});
    EXPECT_NEAR(first.x, byParts.x, 1e-6f);
    EXPECT_NEAR(first.w, byParts.w, 1e-6f);

    // Seen from a position on the far hemisphere, the target is flipped so the spring turns the short
    // way: the angle to the target only ever shrinks.
    SpringQuaternion far{Quaternion{0, 0, 0, -1}, 6};
    const Quaternion yaw = Quaternion::Euler(0, 60, 0);
    float prev = Quaternion::Angle(far.position, yaw);
    for (int i = 0; i < 200; ++i) {
        far.Step(yaw, 1.0f / 60);
        const float angle = Quaternion::Angle(far.position, yaw);
        EXPECT_LE(angle, prev + 1e-3f);
        prev = angle;
    }
    EXPECT_LT(prev, 0.05f);
}

// SmoothFollow: glides onto its target and tracks it, with either interpolator.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/motion/smooth_follow.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Plain pointers to the two objects a test works on; the struct frees neither of them.
struct Rig {
    GameObject* target;
    SmoothFollow* follow;
};

// Poses the target at {10, 0, -4} and makes a follower that has not yet run a frame with it. The
// snap test relies on that exact position. Both speeds are set to 4 so that the tests don't depend
// on the defaults.
Rig MakeRig(testkit::TestWorld& t, SmoothFollow::Interpolator mode) {
    auto* target = GameObject::Create("focal");
    target->transform().SetPosition({10, 0, -4});
    target->transform().SetRotation(Quaternion::Euler(20, 140, 0));
    SmoothFollow* follow = t.Make<SmoothFollow>("camera");
    follow->target = &target->transform();
    follow->interpolator = mode;
    follow->positionSpeed = 4;
    follow->rotationSpeed = 4;
    return {target, follow};
}

}  // namespace

// Each interpolator gets a fresh world, so nothing carries over from the first run to the second.
TEST(SmoothFollow, ConvergesOnTheTargetWithEitherInterpolator) {
    for (auto mode : {SmoothFollow::Interpolator::Spring, SmoothFollow::Interpolator::Exponential}) {
        testkit::TestWorld t;
        Rig rig = MakeRig(t, mode);
        Transform& self = rig.follow->transform();
        const Transform& goal = rig.target->transform();
        float prev = Vector3::Distance(self.position(), goal.position());
        for (int i = 0; i < 60 * 4; ++i) {
            t.Frames(1);
            const float d = Vector3::Distance(self.position(), goal.position());
            // The distance may only shrink from frame to frame, apart from 1e-5 of float noise; a
            // swing past the target would make it grow again.
            EXPECT_LE(d, prev + 1e-5f) << "never overshoots and comes back, mode " << int(mode);
            prev = d;
        }
        EXPECT_LT(prev, 1e-2f) << int(mode);
        EXPECT_LT(Quaternion::Angle(self.rotation(), goal.rotation()), 0.5f) << int(mode);
        EXPECT_GT(self.position().x, 0.0f) << "approached from the start side";
    }
}

// The target is swapped half a second into the glide, while the follower may still be moving. The
// new target lies about 15.8 from the old one, yet the next frame may move the follower by less
// than 0.5.
TEST(SmoothFollow, GlidesOnToANewTargetAndStopsWhenTheTargetIsGone) {
    testkit::TestWorld t;
    Rig rig = MakeRig(t, SmoothFollow::Interpolator::Spring);
    t.Seconds(0.5);
    auto* other = GameObject::Create("settings focal");
    other->transform().SetPosition({-5, 3, 0});
    rig.follow->target = &other->transform();
    const Vector3 before = rig.follow->transform().position();
    t.Frames(1);
    EXPECT_LT(Vector3::Distance(before, rig.follow->transform().position()), 0.5f) << "no jump on a new target";
    t.Seconds(4);
    EXPECT_LT(Vector3::Distance(rig.follow->transform().position(), {-5, 3, 0}), 1e-2f);

    Destroy(other);
    // One frame passes before the resting position is read, so the exact comparison covers only
    // the time after the target has gone. The log is checked too: losing the target must not raise
    // errors.
    t.Frames(1);
    const Vector3 resting = rig.follow->transform().position();
    t.Seconds(1);
    EXPECT_EQ(rig.follow->transform().position(), resting);
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0);
}

TEST(SmoothFollow, SnapAndUnscaledTime) {
    testkit::TestWorld t;
    Rig rig = MakeRig(t, SmoothFollow::Interpolator::Spring);
    rig.follow->Snap();
    // No frame runs between the snap and this check, so the follower must be in place as soon as
    // the call returns.
    EXPECT_EQ(rig.follow->transform().position(), rig.target->transform().position());

    rig.target->transform().SetPosition({0, 50, 0});
    // Time stops before any frame can react to the move, so the follower has to stay where the
    // snap left it.
    Time::timeScale = 0;
    t.Seconds(1);
    EXPECT_EQ(rig.follow->transform().position(), (Vector3{10, 0, -4})) << "paused with scaled time";
    // Only the flag changes and the pause goes on; the follower then has to cover about 51 units
    // on unscaled time.
    rig.follow->unscaledTime = true;
    t.Seconds(3);
    EXPECT_LT(Vector3::Distance(rig.follow->transform().position(), {0, 50, 0}), 0.05f) << "menus follow in a pause";
}

// Contrails: the wingtip ribbons' fade and follow, the body contrail's start delay and glow, the
// smooth follower, and the class-wide list of drafting markers.
#include <gtest/gtest.h>

#include "flight/bird_behind_sphere.h"
#include "flight/bird_contrail.h"
#include "flight/smooth_contrail_follower.h"
#include "flight/wingtip_contrail.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/trail_renderer.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::TrailRenderer;
using engine::Vector3;

struct Wingtip {
    GameObject* wing;
    WingtipContrail* contrail;
    TrailRenderer* trail;
};

// The odd scale and the width of 1 are there to be changed: the tests check that the contrail
// resets both. WingtipContrail is added last, once the trail it works on exists and is set up.
Wingtip MakeWingtip(Vector3 at = {0, 0, 0}) {
    auto* wing = GameObject::Create("Wing");
    wing->transform().SetPosition(at);
    auto* go = GameObject::Create("Contrail", &wing->transform());
    go->transform().localScale = {3, 3, 3};
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->widthMultiplier = 1;
    return {wing, go->AddComponent<WingtipContrail>(), trail};
}

TEST(WingtipContrail, WidthEasesInBeforeEmittingAndKeepsDrawingWhileItShrinks) {
    testkit::TestWorld t;
    Wingtip w = MakeWingtip();
    // No frame has run yet, so the width is cleared while the component is being added.
    EXPECT_EQ(w.trail->widthMultiplier, 0) << "starts invisible";
    // Switched off by hand, so that emission seen later must have been started by the contrail.
    w.trail->emitting = false;

    w.contrail->SetContrailsActive(true);
    EXPECT_FALSE(w.trail->emitting) << "the trail waits for the width";
    // The limits end the loops if the trail never switches. The count carries on into the second
    // loop, which is why its limit is 1200.
    int frames = 0;
    while (!w.trail->emitting && frames < 600) {
        t.Frames(1);
        ++frames;
    }
    // Emission starts near a width of 0.05; the 0.01 is slack for the frame in which it is seen.
    EXPECT_GT(w.trail->widthMultiplier, 0.05f - 0.01f);
    EXPECT_GT(frames, 20) << "the width eases in over about half a second";

    w.contrail->SetContrailsActive(false);
    float last = w.trail->widthMultiplier;
    // Drawing stops under 0.01 but starts only near 0.05. Each pass checks the width before the
    // step, and then that the step made it strictly smaller.
    while (w.trail->emitting && frames < 1200) {
        ASSERT_GE(w.trail->widthMultiplier, 0.01f) << "still emitting only while wider than 0.01";
        t.Frames(1);
        ++frames;
        ASSERT_LT(w.trail->widthMultiplier, last);
        last = w.trail->widthMultiplier;
    }
    EXPECT_FALSE(w.trail->emitting);
    EXPECT_LT(w.trail->widthMultiplier, 0.01f);
}

TEST(WingtipContrail, LeavesItsWingAndChasesIt) {
    testkit::TestWorld t;
    Wingtip w = MakeWingtip({1, 2, 3});
    // The contrail detaches in its first frame, drops its scale of 3 and takes its former parent
    // as the target.
    t.Frames(1);
    engine::Transform& c = w.contrail->transform();
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_EQ(c.localScale, Vector3::one);
    EXPECT_EQ(w.contrail->followTarget.get(), &w.wing->transform());

    w.wing->transform().SetPosition({1, 2, 13});
    t.Frames(1);
    // Each frame covers 20 * dt of the gap: from z = 3 towards 13 that is a third of 10, which
    // gives 6.333.
    EXPECT_NEAR(c.position().z, 3 + 10 * (20.0f / 60.0f), 1e-3f) << "a third of the way at 60 fps";
    // Two thirds of the gap remain after each frame, so after 60 more it is far below the
    // tolerance.
    t.Seconds(1);
    EXPECT_NEAR(c.position().z, 13, 1e-3f);
}

TEST(WingtipContrail, TrailPointsDriftInNoise) {
    testkit::TestWorld t;
    Wingtip w = MakeWingtip();
    t.Frames(1);
    w.trail->SetPositions({{1.3f, 2.1f, 0.7f}, {5, 6, 7}});
    t.Frames(1);
    const Vector3 moved = w.trail->GetPosition(0);
    EXPECT_NE(moved, (Vector3{1.3f, 2.1f, 0.7f}));
    // The bound per axis is 2 * 0.5 / 60, about 0.0167. The 1.8 is a little over the square root
    // of 3 and so allows for all three axes moving at once, about 0.03 in total.
    EXPECT_LT(Vector3::Distance(moved, {1.3f, 2.1f, 0.7f}), 2 * 0.5f / 60 * 1.8f) << "slowly: at most 2 × 0.5 × dt per axis";
}

TEST(WingtipContrail, ContrailOfALostWingFadesAndGoes) {
    testkit::TestWorld t;
    Wingtip w = MakeWingtip();
    w.contrail->SetContrailsActive(true);
    // Lets the contrail reach its width first, so that there is something to fade.
    t.Seconds(2);
    // The Ref turns false once its object is destroyed, so it can be asked about afterwards where
    // a plain pointer could not.
    engine::Ref<GameObject> contrail = &w.contrail->gameObject();
    // The contrail has already left the wing and so is not destroyed with it; it must notice the
    // loss itself.
    engine::Destroy(w.wing);
    t.Frames(1);
    ASSERT_TRUE(contrail);
    t.Seconds(3);
    EXPECT_FALSE(contrail) << "faded out, then removed";
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(WingtipContrailController, SwitchesEveryContrailBelowItAndTheSmallParticles) {
    testkit::TestWorld t;
    auto* bird = GameObject::Create("Bird");
    std::vector<WingtipContrail*> tips;
    for (const char* name : {"L", "R"}) {
        auto* go = GameObject::Create(name, &bird->transform());
        go->AddComponent<TrailRenderer>();
        tips.push_back(go->AddComponent<WingtipContrail>());
    }
    auto* particles = GameObject::Create("Particles", &bird->transform());
    // Added after the contrails and before any frame, because it collects them from its children
    // as it is added. One frame later they would no longer be below the bird.
    auto* controller = bird->AddComponent<WingtipContrailController>();
    controller->_smallParticles = particles;
    ASSERT_EQ(controller->contrails.size(), 2u);
    t.Frames(1);  // the contrails leave the bird; the controller keeps them

    controller->SetContrailsActive(true);
    // This is the contrail's own flag, which changes at once. The trail's emitting follows later,
    // when the width allows it.
    for (auto* c : tips) EXPECT_TRUE(c->emitting);
    EXPECT_TRUE(particles->activeSelf());
    controller->SetContrailsActive(false);
    for (auto* c : tips) EXPECT_FALSE(c->emitting);
    EXPECT_FALSE(particles->activeSelf());
}

struct BodyContrail {
    BirdContrail* contrail;
    TrailRenderer* trail;
};

// Colour and width are set before BirdContrail is added, since it takes both over as its glow
// colour and resting width and then makes the material transparent.
BodyContrail MakeBodyContrail(engine::Color materialColor) {
    auto* go = GameObject::Create("BodyContrail");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->material()->SetColor(materialColor);
    trail->widthMultiplier = 0.2f;
    return {go->AddComponent<BirdContrail>(), trail};
}

TEST(BirdContrail, StaysHiddenForItsFirstThreeSeconds) {
    testkit::TestWorld t;
    BodyContrail b = MakeBodyContrail({1, 0.5f, 0, 1});
    EXPECT_EQ(b.contrail->glowColor, (engine::Color{1, 0.5f, 0, 1})) << "the glow is the material's own colour";
    EXPECT_EQ(b.contrail->baseColor, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(b.trail->material()->color(), (engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(b.trail->enabled());
    EXPECT_TRUE(b.contrail->turnOff);

    // 2.95 s and then 0.1 s more put one check on each side of the three-second mark.
    t.Seconds(2.95);
    EXPECT_FALSE(b.trail->enabled());
    EXPECT_EQ(b.trail->material()->color().a, 0);
    t.Seconds(0.1);
    EXPECT_TRUE(b.trail->enabled());
    EXPECT_FALSE(b.contrail->turnOff);
    t.Seconds(2);
    // The alpha climbs from 0 to the 0.5 of baseColor.
    EXPECT_NEAR(b.trail->material()->color().a, 0.5f, 0.01f) << "settles on the base colour";

    b.contrail->TurnOff();
    EXPECT_FALSE(b.trail->enabled());
    // Compared exactly after a second, so even a small step of the colour fade would show.
    const engine::Color held = b.trail->material()->color();
    t.Seconds(1);
    EXPECT_EQ(b.trail->material()->color(), held) << "a turned-off contrail is left alone";
}

TEST(BirdContrail, GlowsWiderAndInItsColourForTwoTenthsFromTheLastCall) {
    testkit::TestWorld t;
    BodyContrail b = MakeBodyContrail({1, 0.5f, 0, 1});
    // Three seconds hidden and two more to settle at the resting width.
    t.Seconds(5);
    ASSERT_NEAR(b.trail->widthMultiplier, 0.2f, 1e-3f);

    // Width heads for 0.4 while glowing, back to 0.2 after.
    auto widthRisesFor = [&](double seconds) {
        // Must start right after SetContrailActive. It counts the frames in which the width grew:
        // it rises while the glow lasts and falls afterwards, so 12 rising frames make 0.2 s. The
        // tolerance is one and a half frames.
        float last = b.trail->widthMultiplier;
        double rising = 0;
        for (int i = 0; i < 60; ++i) {
            t.Frames(1);
            if (b.trail->widthMultiplier > last) rising += 1.0 / 60;
            last = b.trail->widthMultiplier;
        }
        EXPECT_NEAR(rising, seconds, 1.5 / 60);
    };
    b.contrail->SetContrailActive();
    widthRisesFor(0.2);
    // Green is 0.5 in both the base and the glow colour, so no mix of them may exceed it.
    EXPECT_LT(b.trail->material()->color().g, 0.5f + 1e-3f);

    b.contrail->SetContrailActive();
    t.Seconds(0.1);
    // The old glow has 0.1 s left at this point. Ignoring the call would give 0.1 s and adding the
    // times 0.3 s; a renewal gives 0.2 s.
    b.contrail->SetContrailActive();  // renews the glow: 0.2 s from here
    widthRisesFor(0.2);

    b.contrail->SetContrailActive();
    t.Seconds(0.1);
    // Red goes from 0.5 towards 1 and blue from 0.5 towards 0, so 0.1 s into the glow both must
    // have moved clearly.
    EXPECT_GT(b.trail->material()->color().r, 0.6f) << "towards the glow colour";
    EXPECT_LT(b.trail->material()->color().b, 0.4f);
}

TEST(SmoothContrailFollower, HalvesTheDistanceEverySixtiethOfASecond) {
    for (double fps : {60.0, 30.0}) {
        // The argument is the length of a frame in seconds.
        testkit::TestWorld t(1.0 / fps);
        auto* target = GameObject::Create("Bird");
        auto* go = GameObject::Create("Trail", &target->transform());
        go->AddComponent<TrailRenderer>();
        auto* f = go->AddComponent<SmoothContrailFollower>();
        t.Frames(1);
        EXPECT_EQ(go->transform().parent(), nullptr);
        EXPECT_EQ(f->follow.get(), &target->transform());

        target->transform().SetPosition({0, 0, 16});
        t.Frames(1);
        // The gap is 16. One frame at 60 fps halves it, giving 8; one at 30 fps spans two
        // sixtieths, giving 8 and then 12. The pace therefore does not depend on the frame rate.
        const float expected = fps == 60 ? 8 : 12;  // half, or half of the rest again
        EXPECT_NEAR(go->transform().position().z, expected, 1e-3f) << fps << " fps";
    }
}

TEST(SmoothContrailFollower, StopsWhenTurnedOffAndGoesWithItsTarget) {
    testkit::TestWorld t;
    auto* target = GameObject::Create("Bird");
    auto* go = GameObject::Create("Trail", &target->transform());
    auto* trail = go->AddComponent<TrailRenderer>();
    auto* f = go->AddComponent<SmoothContrailFollower>();
    t.Frames(1);

    f->TurnOff();
    EXPECT_FALSE(trail->enabled());
    target->transform().SetPosition({0, 0, 10});
    t.Frames(5);
    // Five frames with a distant target and no movement: TurnOff stops the chase as well as the
    // drawing.
    EXPECT_EQ(go->transform().position(), Vector3::zero);

    // Clearing the flag sets the follower running again, so that this part tests a follower that
    // is active when its target goes.
    f->turnOff = false;
    engine::Ref<GameObject> self = go;
    engine::Destroy(target);
    t.Frames(2);
    EXPECT_FALSE(self) << "removed once its target is gone";
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(BirdBehindSphere, ListHoldsExactlyTheEnabledMarkers) {
    // Copies the entries into plain pointers, so that content and order can be compared in one
    // step.
    auto listed = [] {
        std::vector<BirdBehindSphere*> out;
        for (auto& r : BirdBehindSphere::list.get()) out.push_back(r.get());
        return out;
    };
    {
        testkit::TestWorld t;
        auto* a = t.Make<BirdBehindSphere>("A");
        auto* b = t.Make<BirdBehindSphere>("B");
        auto* c = t.Make<BirdBehindSphere>("C");
        EXPECT_EQ(listed(), (std::vector<BirdBehindSphere*>{a, b, c}));

        // A marker can drop out in two ways, by its own switch or through its inactive object, and
        // each must take it off the list.
        b->SetEnabled(false);
        c->gameObject().SetActive(false);
        EXPECT_EQ(listed(), (std::vector<BirdBehindSphere*>{a}));
        c->gameObject().SetActive(true);
        b->SetEnabled(true);
        // Coming back puts a marker at the end, so the order is that of enabling and not of
        // creation: c returned before b.
        EXPECT_EQ(listed(), (std::vector<BirdBehindSphere*>{a, c, b}));

        engine::Destroy(&a->gameObject());
        // The list is checked after a frame has passed, which gives the destruction time to take
        // effect.
        t.Frames(1);
        EXPECT_EQ(listed(), (std::vector<BirdBehindSphere*>{c, b}));

        c->SetIsRoll(true);
        EXPECT_TRUE(c->isRoll);
        EXPECT_FALSE(b->isRoll);
    }
    // The inner world ended with b and c still enabled. The list is class-wide, so those entries
    // must not survive into this world.
    testkit::TestWorld fresh;
    EXPECT_TRUE(BirdBehindSphere::list.get().empty()) << "a new world starts with no markers";
}

}  // namespace

// The AI birds: flock members, self-steering and roaming birds, the wild flight feeder, the rolling
// bird, and the free-flight birds that perch and join the flock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "flight/bird_flight_behaviour.h"
#include "flight/flying_bird_animator.h"
#include "flight_model/flight_test_scene.h"
#include "flock/ai_bird.h"
#include "flock/bird_safe_spawns.h"
#include "flock/bird_behaviour.h"
#include "flock/dumb_ai_bird_feeder.h"
#include "flock/flock_pickup.h"
#include "flock/npc_roll_burd.h"
#include "flock/perch_cache.h"
#include "flock/perch_seeker.h"
#include "flock/roaming_bird.h"
#include "framework/kolvat_events.h"
#include "levels/level_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/test_world.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Exercises the birds that fly without a player, from simple followers to wild birds that land,
// take off and get picked up. The helpers build each bird from its object, child transforms and
// components, and set the tuning before the first frame. The tests then step the TestWorld and
// compare poses, flags, events and log counts with worked values. Followers depend on a leader
// that carries a tagged child, while perching and pick-up depend on several behaviours on one
// object being switched on and off together. Distances across the ground are measured with the
// height dropped.
float Horizontal(const Vector3& a, const Vector3& b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// Flies its object forward and turns it at a steady rate: a leader for the flock.
class Leader : public engine::Behaviour {
public:
    float speed = 10;
    float yawRate = 0;  // degrees per second, positive right
    // A negative order puts the leader's update ahead of components at the default order, so a
    // follower reads the pose of the current frame and not the last one.
    Leader() { executionOrder = -10; }
    void Update() override {
        const float dt = engine::Time::deltaTime;
        // Turning comes first, so the step below already uses the new heading. At 10 units and 60
        // degrees per second the path is a circle with a radius of about 9.5.
        transform().Rotate(Vector3::up, yawRate * dt, engine::Space::Self);
        transform().SetPosition(transform().position() + transform().forward() * (speed * dt));
    }
};

Leader* MakeLeader(const Vector3& at) {
    auto* go = engine::GameObject::Create("Hero");
    go->transform().SetPosition(at);
    auto* target = engine::GameObject::Create("ZRotation", &go->transform());
    // Followers look for this tag, so they track the child and not the hero object. The child has
    // no offset of its own, so both share one position and heading.
    target->tag = AIBird::TargetTag;
    return go->AddComponent<Leader>();
}

void Tune(AIBird& bird) {
    bird._maxSpeed = 60;
    bird._speedDampening = 0.3f;
    bird._bankSpeedMin = 3;
    bird._bankSpeedMax = 5;
    bird._bankingMax = 40;
    bird._followRotationSpeed = 4;
    bird._flockingSpeed = 1;
    // Despite its name this is a period in seconds: a new offset is drawn every 2 seconds, and
    // with 0 one is drawn on every frame.
    bird._flockingFrequency = 2;
    bird._minFlockRange = 2;
    bird._maxFlockRange = 4;
}

AIBird* MakeFlockMember(const Vector3& at) {
    auto* go = engine::GameObject::Create("Member");
    go->transform().SetPosition(at);
    auto* bank = engine::GameObject::Create("Model", &go->transform());
    auto* bird = go->AddComponent<AIBird>();
    // Banking is written to this child alone, so the roll does not disturb the heading of the
    // bird's own transform.
    bird->_zularCtl = &bank->transform();
    Tune(*bird);
    return bird;
}

// The two animator states the animation driver switches between.
const engine::AnimatorController* PerchController() {
    auto& assets = engine::World::current().assets();
    // Assets belong to the current world, so a second caller in the same test gets the controller
    // that is already there, and a new TestWorld builds its own.
    if (auto* c = assets.Find<engine::AnimatorController>("PerchTest")) return c;
    auto* c = assets.Create<engine::AnimatorController>("PerchTest");
    c->AddFloat("Blend", 0);
    // NPCRollBurd sets one of these two triggers when it rolls, so the names have to match the
    // ones it uses.
    c->AddTrigger("rollleft");
    c->AddTrigger("rollright");
    auto& base = c->AddLayer("Base");
    base.AddState("Flying", 1, true);
    base.AddState("Perched", 1, true);
    base.defaultState = "Flying";
    return c;
}

// A self-steering bird with its model (animator and animation driver) below it.
BirdBehaviour* MakeBird(const Vector3& at, float heightOffset = 8) {
    auto* go = engine::GameObject::Create("Wild");
    go->transform().SetPosition(at);
    auto* model = engine::GameObject::Create("Bird", &go->transform());
    // The animator and its driver sit on the model child, not on the bird's root, which is why a
    // test that starts from the root has to search the children for them.
    model->AddComponent<engine::Animator>(PerchController());
    auto* bank = engine::GameObject::Create("Banking", &model->transform());
    model->AddComponent<FlyingBirdAnimator>()->bankingTransform = &bank->transform();
    auto* bird = go->AddComponent<BirdBehaviour>();
    // The downward look for ground uses this mask, and all layers are set so that the test slab is
    // found whatever layer it is on.
    bird->_layerMask = engine::Physics::AllLayers;
    bird->_heightOffset = heightOffset;
    bird->speed = 10;
    return bird;
}

}  // namespace

// ---------------------------------------------------------------- AIBird

TEST(AIBird, AZeroFlockingPeriodPicksANewOffsetEveryFrame) {
    for (const float period : {0.0f, 1.0f}) {
        testkit::TestWorld t;
        MakeLeader({0, 10, 0})->speed = 0;
        AIBird* bird = MakeFlockMember({0, 10, -3});
        bird->_flockingFrequency = period;
        // The first frame finds the leader and draws the first offset, so that draw is not counted
        // among the changes below.
        t.Frames(1);
        int changes = 0;
        for (int i = 0; i < 20; ++i) {
            const Vector3 before = bird->_newOffsetPosition;
            t.Frames(1);
            if (bird->_newOffsetPosition != before) ++changes;
            EXPECT_LE(bird->_newOffsetPosition.magnitude(), bird->_maxFlockRange);
        }
        // With a period of 1 the counted frames all fall inside one second, so the offset must
        // hold. With 0 each of the 20 frames has to bring a different one.
        EXPECT_EQ(changes, period == 0 ? 20 : 0) << "period " << period;
    }
}

TEST(AIBird, FollowsItsLeaderAndBanksIntoItsTurns) {
    for (const float yawRate : {-60.0f, 60.0f}) {
        testkit::TestWorld t;
        Leader* leader = MakeLeader({0, 20, 0});
        leader->yawRate = yawRate;
        // The leader turns through 240 degrees in the four seconds below, so a member that only
        // flew straight on from here would end up far away and facing the wrong way.
        AIBird* bird = MakeFlockMember({5, 20, -5});
        t.Seconds(4);
        const engine::Transform& target = *leader->transform().Find("ZRotation");
        // Close to its offset (a few units) even though the leader has flown a long curve.
        EXPECT_LT(Vector3::Distance(bird->transform().position(), target.position()), bird->_maxFlockRange + 4);
        // At 60 degrees per second, 20 degrees means that the member's heading trails the leader's
        // by no more than a third of a second.
        EXPECT_LT(Vector3::Angle(bird->transform().forward(), target.forward()), 20);
        // A right turn banks to negative angles, a left one to positive; never past the limit.
        EXPECT_LT(bird->_zular * yawRate, 0) << "yaw rate " << yawRate;
        EXPECT_LE(std::abs(bird->_zular), bird->_bankingMax);
        // Euler angles may be read back as 0 to 360, so a bank of -20 can come back as 340.
        // DeltaAngle from 0 turns that into -20 again before the comparison.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, bird->_zularCtl->localEulerAngles().z), bird->_zular, 1e-3f);
    }
}

TEST(AIBird, WithoutALeaderItWarnsAndStaysPut) {
    testkit::TestWorld t;
    AIBird* bird = MakeFlockMember({3, 4, 5});
    t.Seconds(1);
    EXPECT_EQ(bird->transform().position(), (Vector3{3, 4, 5}));
    // One warning for the whole second, so the missing leader is reported once and not on every
    // frame.
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

// ---------------------------------------------------------------- BirdBehaviour and RoamingBird

TEST(BirdBehaviour, WantsItsHeightOffsetAboveTheGroundAheadOrTwiceItWithoutGround) {
    for (const bool ground : {false, true}) {
        testkit::TestWorld t;
        if (ground) flighttest::MakeGround(5);
        BirdBehaviour* bird = MakeBird({0, 20, 0}, 7);
        // A target straight ahead at the same height keeps the bird facing +z, so the look ahead
        // and down starts from a known heading.
        bird->SetMovementTarget({0, 20, 100});
        t.Frames(1);
        if (ground) {
            // The slab's top is at 5 and the offset is 7, which makes 12. Without ground the
            // offset is simply doubled to 14.
            EXPECT_FLOAT_EQ(bird->idealHeightGround, 12);
            // Ahead and down at 45 degrees from 15 above the ground.
            EXPECT_NEAR(bird->distToGround, 15 * std::sqrt(2.0f), 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(bird->idealHeightGround, 14);
        }
    }
}

TEST(BirdBehaviour, SettlesNearItsHeightOverTheGround) {
    testkit::TestWorld t;
    flighttest::MakeGround(0);
    BirdBehaviour* bird = MakeBird({0, 30, 0}, 10);
    // Far enough away that the bird cannot arrive: at speed 10 it covers about 80 units in the
    // eight seconds of this test.
    bird->SetMovementTarget({0, 30, 1000});
    t.Seconds(3);
    EXPECT_LT(bird->transform().position().y, 25);  // on its way down at once
    t.Seconds(5);
    // The bird need not sit exactly at its offset of 10; anything between 6.5 and 13.5 passes.
    EXPECT_NEAR(bird->transform().position().y, 10, 3.5f);
    EXPECT_GT(bird->transform().position().z, 60);  // still flying on toward its target
}

// A target relative to the bird and whether it counts as reached. The limit lies at about 10 units
// across the ground: 7 and 7 give 9.9 and pass, 8 and 8 give 11.3 and fail, and a height
// difference of 300 changes nothing.
struct ReachCase {
    Vector3 offset;  // target minus bird
    bool reached;
};

class HasReachedTarget : public ::testing::TestWithParam<ReachCase> {};

TEST_P(HasReachedTarget, MeasuresAtTheBirdsOwnHeight) {
    const ReachCase c = GetParam();
    testkit::TestWorld t;
    BirdBehaviour* bird = MakeBird({10, 50, -10});
    // Added to the bird's position, because the bird stands away from the origin and an offset
    // used as a world position would give other answers.
    bird->SetMovementTarget(bird->transform().position() + c.offset);
    EXPECT_EQ(bird->HasReachedTarget(), c.reached);
}

INSTANTIATE_TEST_SUITE_P(AIBirds, HasReachedTarget,
                         ::testing::Values(ReachCase{{0, -20, 0}, true}, ReachCase{{0, 300, 0}, true},
                                           ReachCase{{9.9f, 0, 0}, true}, ReachCase{{7, -40, 7}, true},
                                           ReachCase{{0, 0, 10.1f}, false}, ReachCase{{8, 0, -8}, false}));

TEST(BirdBehaviour, RandomTargetsStayLevelWithTheOriginAndInsideTheBounds) {
    testkit::TestWorld t;
    BirdBehaviour* bird = MakeBird({0, 0, 0});
    for (int i = 0; i < 200; ++i) {
        bird->SetRandomMovementTarget({20, 7, -10}, 15);
        EXPECT_FLOAT_EQ(bird->movementTarget.y, 7);
        EXPECT_LE(Horizontal(bird->movementTarget, {20, 7, -10}), 15 + 1e-4f);
        // The centre lies 1000 units out, yet the target must still end up within levelBounds of
        // the world origin, so the bounds win over the asked range.
        bird->SetRandomMovementTarget({1000, 0, 0}, 40);
        EXPECT_LE(bird->movementTarget.magnitude(), bird->levelBounds + 1e-3f);
    }
}

TEST(RoamingBird, EveryTargetItPicksLiesWithin30OfHome) {
    testkit::TestWorld t;
    flighttest::MakeGround(0);
    const Vector3 home{40, 8, 25};
    BirdBehaviour* bird = MakeBird(home);
    // The bird starts on its target, which therefore counts as reached, and roaming can pick a new
    // one straight away.
    bird->SetMovementTarget(home);
    bird->gameObject().AddComponent<RoamingBird>();
    // Holds each distinct target once, so its size tells how often a new one was picked over the
    // 3600 frames.
    std::set<std::tuple<float, float, float>> targets;
    for (int i = 0; i < 60 * 60; ++i) {
        t.Frames(1);
        const Vector3 m = bird->movementTarget;
        targets.insert({m.x, m.y, m.z});
        EXPECT_LE(Horizontal(m, home), RoamingBird::RoamRange + 1e-3f);
    }
    // It keeps reaching them: a fresh target every few seconds.
    EXPECT_GT(targets.size(), 8u);
    // The targets stay within the range but the bird itself may swing wide while turning, so it is
    // given 20 units more.
    EXPECT_LT(Horizontal(bird->transform().position(), home), RoamingBird::RoamRange + 20);
}

// ---------------------------------------------------------------- DumbAIBirdFeeder

namespace {

// A flight model that stays where it is put (no tuning) and its feeder, started at the origin.
DumbAIBirdFeeder* MakeWildFlyer(testkit::TestWorld& t) {
    auto* go = engine::GameObject::Create("Flyer");
    // Left without tuning on purpose of the checks: with no speed set the object moves only when a
    // test places it, and the distance to home stays exact.
    go->AddComponent<BirdFlightBehaviour>();
    auto* feeder = go->AddComponent<DumbAIBirdFeeder>();
    feeder->_turnFrequency = 1;
    feeder->_turnFreqVariation = 2;
    feeder->_turnAmp = 2;
    feeder->_range = 50;
    // This frame lets the feeder take the origin as its home. Moving the object before it would
    // shift the centre of the range of 50.
    t.Frames(1);
    return feeder;
}

// Reads the value the feeder hands to the flight model, which is what really steers the bird, and
// not the feeder's own copy.
float Driver(const DumbAIBirdFeeder& f) { return f.GetComponent<BirdFlightBehaviour>()->_turnDriver; }

}  // namespace

// A heading and the turn it must cause. The driver is the signed angle to home in degrees, limited
// to -1 and 1.
struct StrayCase {
    float yaw;     // the bird's heading, degrees; home lies toward -x (yaw 270)
    float driver;
};

class DumbFeederRange : public ::testing::TestWithParam<StrayCase> {};

TEST_P(DumbFeederRange, OutOfRangeItSteersHomeAtFullDriver) {
    const StrayCase c = GetParam();
    testkit::TestWorld t;
    DumbAIBirdFeeder* feeder = MakeWildFlyer(t);
    // Out of range, and above the start: only the way home across the ground counts.
    feeder->transform().SetPositionAndRotation({100, 40, 0}, Quaternion::Euler(0, c.yaw, 0));
    t.Frames(1);
    EXPECT_TRUE(feeder->_correcting);
    EXPECT_NEAR(Driver(*feeder), c.driver, 2e-3f);
    // While it corrects, the feeder sets its smoothed value to the driver at once, without easing
    // toward it.
    EXPECT_FLOAT_EQ(feeder->_smoothedTurnValue, Driver(*feeder));
}

// Home lies at yaw 270. From 0 the short way is -90 degrees, cut to -1; from 100 it is +170, cut
// to 1. Within one degree the angle is used as it is: 270.5 gives -0.5 and 269.5 gives 0.5.
INSTANTIATE_TEST_SUITE_P(AIBirds, DumbFeederRange,
                         ::testing::Values(StrayCase{0, -1}, StrayCase{180, 1}, StrayCase{100, 1}, StrayCase{271, -1},
                                           StrayCase{270.5f, -0.5f}, StrayCase{269.5f, 0.5f}, StrayCase{270, 0}));

TEST(DumbAIBirdFeeder, BackInRangeTheTurnSnapsToZeroOnce) {
    testkit::TestWorld t;
    DumbAIBirdFeeder* feeder = MakeWildFlyer(t);
    feeder->transform().SetPosition({100, 0, 0});
    t.Frames(1);
    // Makes sure the bird was really steering at full driver, since the zero checked below would
    // prove nothing otherwise.
    ASSERT_FLOAT_EQ(std::abs(Driver(*feeder)), 1);
    feeder->transform().SetPosition({10, 0, 0});
    t.Frames(1);
    EXPECT_FALSE(feeder->_correcting);
    EXPECT_EQ(Driver(*feeder), 0);
    EXPECT_EQ(feeder->_smoothedTurnValue, 0);
    t.Frames(1);  // then the eased random turn again, from 0
    EXPECT_EQ(Driver(*feeder), feeder->_smoothedTurnValue);
    // Easing moves the value by at most _turnAmp, here 2, per second, so a single frame starting
    // from 0 can change it by no more than 2 times the frame time.
    EXPECT_LE(std::abs(Driver(*feeder)), 2 * engine::Time::deltaTime + 1e-6f);
}

TEST(DumbAIBirdFeeder, WithoutATurnFrequencyItWarnsAtEveryDraw) {
    testkit::TestWorld t;
    DumbAIBirdFeeder* feeder = MakeWildFlyer(t);
    feeder->_turnFrequency = 0;
    // Drops what the starting frame may have logged, so the counts below cover just the next five
    // frames.
    t.log().Clear();
    t.Frames(5);  // the next turn time stays 0, so every frame draws again
    EXPECT_EQ(t.log().Count("dude..."), 5);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Warning), 5);
}

// ---------------------------------------------------------------- NPCRollBurd

TEST(NPCRollBurd, RollsAfterEachDelayAndRaisesItsEvents) {
    testkit::TestWorld t;
    auto& assets = engine::World::current().assets();
    auto* left = assets.Create<kolvat::GameEvent>("NPCRollLeft");
    auto* right = assets.Create<kolvat::GameEvent>("NPCRollRight");
    int lefts = 0, rights = 0, rolls = 0;
    kolvat::GameEventListener onLeft, onRight;
    onLeft.gameEvent = left;
    onLeft.eventResponse.AddListener([&](const kolvat::EventData&) { ++lefts; });
    onRight.gameEvent = right;
    onRight.eventResponse.AddListener([&](const kolvat::EventData&) { ++rights; });
    // Init connects a listener to its event, so the event and the response have to be set before
    // it.
    onLeft.Init();
    onRight.Init();

    auto* animator = t.Make<engine::Animator>("Roller", PerchController());
    auto* roller = animator->gameObject().AddComponent<NPCRollBurd>();
    roller->_animator = animator;
    // Equal ends take the chance out of the delay, which makes the roll times below exact.
    roller->_delayRange = {1, 1};
    roller->_onNPCRollLeft = left;
    roller->_onNPCRollRight = right;
    // Counts the start of a roll. The left and right events follow 0.4 seconds later, which is why
    // the two counts differ for a while in each cycle.
    roller->onRoll.Subscribe([&] { ++rolls; });

    // A cycle is the delay, 0.4 s to the roll and 0.1 s after it: rolls begin at 1, 2.5, 4 ...
    const std::vector<std::tuple<double, int, int>> checks = {
        {0.9, 0, 0}, {1.2, 1, 0}, {1.5, 1, 1}, {2.4, 1, 1}, {2.7, 2, 1}, {3.0, 2, 2}, {4.2, 3, 2}, {4.7, 3, 3}};
    for (const auto& [at, wantRolls, wantSides] : checks) {
        // Steps only the time still missing to the absolute moment, so rounding in one step is not
        // carried on to the next. The first side event falls at 1.4, between the checks at 1.2 and
        // 1.5.
        t.Seconds(at - engine::Time::unscaledTimeAsDouble);
        EXPECT_EQ(rolls, wantRolls) << "at " << at;
        // The side is picked at random, so only the sum of the two counters can be foretold.
        EXPECT_EQ(lefts + rights, wantSides) << "at " << at;
    }
    EXPECT_TRUE(animator->IsTriggerSet("rollleft") || animator->IsTriggerSet("rollright"));
    // The responses hold references to local counters, so they are disconnected before those go
    // out of scope.
    onLeft.UnInit();
    onRight.UnInit();
}

// ---------------------------------------------------------------- perching and pick-ups

namespace {

// Positions and normals are matched by index. Seen across the ground from a bird at the origin,
// the three lie about 25, 28 and 85 units away, so picking by distance alone would choose the
// wall.
std::shared_ptr<PerchCache> Perches() {
    // The nearest faces sideways (a wall); of the two that face up, the nearer one wins.
    return std::shared_ptr<PerchCache>(PerchCache::FromSamples({{18, 0, 18}, {20, 0, 20}, {60, 0, 60}},
                                                               {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}));
}

PerchSeeker* MakePercher(const Vector3& at, std::shared_ptr<PerchCache> cache) {
    BirdBehaviour* bird = MakeBird(at);
    bird->SetMovementTarget(at);
    bird->gameObject().AddComponent<RoamingBird>();
    // Added to the object that already carries both flying behaviours, which the seeker turns off
    // while the bird sits and on again when it roams. A null cache is accepted and means there is
    // nowhere to land.
    auto* seeker = bird->gameObject().AddComponent<PerchSeeker>();
    seeker->perchCache = std::move(cache);
    seeker->roamTime = 1;
    seeker->perchTime = 2;
    return seeker;
}

template <class Pred>
bool RunUntil(testkit::TestWorld& t, Pred pred, double seconds) {
    // The condition is tested before each frame, so the world stops on the frame that met it. The
    // last test after the loop catches one that only came true on the final frame.
    for (double end = engine::Time::unscaledTimeAsDouble + seconds; engine::Time::unscaledTimeAsDouble < end;) {
        if (pred()) return true;
        t.Frames(1);
    }
    return pred();
}

}  // namespace

TEST(PerchSeeker, LandsOnTheBestPerchNearbySitsAndFliesOnAgain) {
    testkit::TestWorld t;
    flighttest::MakeGround(0);
    PerchSeeker* seeker = MakePercher({0, 8, 0}, Perches());
    auto* animator = seeker->GetComponentInChildren<FlyingBirdAnimator>();

    ASSERT_TRUE(RunUntil(t, [&] { return seeker->phase == PerchSeeker::Phase::Perched; }, 30));
    // Compared exactly: the bird is set onto the perch point and does not merely come close to it.
    EXPECT_EQ(seeker->transform().position(), (Vector3{20, 0, 20}));
    EXPECT_EQ(animator->currentState(), FlyingBirdAnimator::State::Perched);
    EXPECT_FALSE(seeker->birdBehaviour->enabled());
    EXPECT_FALSE(seeker->roamingBird->enabled());

    // Perching lasts 2 seconds here, so the bird must not have moved after 1.5.
    t.Seconds(1.5);  // still sitting
    EXPECT_EQ(seeker->transform().position(), (Vector3{20, 0, 20}));
    ASSERT_TRUE(RunUntil(t, [&] { return seeker->phase == PerchSeeker::Phase::Roaming; }, 5));
    EXPECT_EQ(animator->currentState(), FlyingBirdAnimator::State::Flying);
    EXPECT_TRUE(seeker->birdBehaviour->enabled());
    EXPECT_TRUE(seeker->roamingBird->enabled());
    // The perch is at height 0, so the climb ends at climbHeight itself. RunUntil stops as soon as
    // roaming is back, before normal flight can change the height.
    EXPECT_NEAR(seeker->transform().position().y, seeker->climbHeight, 1e-4f);
}

TEST(PerchSeeker, WithoutPerchesTheBirdKeepsRoaming) {
    testkit::TestWorld t;
    flighttest::MakeGround(0);
    PerchSeeker* seeker = MakePercher({0, 8, 0}, nullptr);
    // Several times the roam time of 1 second, so the seeker has had its chance to look for a
    // perch and found none.
    t.Seconds(5);
    EXPECT_EQ(seeker->phase, PerchSeeker::Phase::Roaming);
    EXPECT_TRUE(seeker->birdBehaviour->enabled());
}

namespace {

engine::GameObject* MakeFlyer(const char* name, const char* tag, const Vector3& at) {
    auto* go = engine::GameObject::Create(name);
    go->tag = tag;
    go->transform().SetPosition(at);
    // A kinematic body is not moved by gravity or contacts, so the flyer stays where a test puts
    // it and still takes part in trigger events.
    go->AddComponent<engine::Rigidbody>()->isKinematic = true;
    go->AddComponent<engine::SphereCollider>(1.0f)->isTrigger = true;
    return go;
}

}  // namespace

TEST(FlockPickup, TheHerosTouchTurnsAWildBirdIntoACountedFlockMember) {
    testkit::TestWorld t;
    auto* level = t.Make<LevelController>("LevelController");
    // A still leader well away from the wild bird. It has no collider, so it cannot set off the
    // pick-up itself, but its tagged child gives the new member something to follow.
    MakeLeader({0, 30, -60})->speed = 0;
    PerchSeeker* seeker = MakePercher({0, 8, 0}, Perches());
    engine::GameObject& wild = seeker->gameObject();
    wild.AddComponent<engine::SphereCollider>(2.5f)->isTrigger = true;
    auto* member = wild.AddComponent<AIBird>();
    Tune(*member);
    // The member shares its object with the wild behaviours, and both would steer the same
    // transform if it were on from the start.
    member->SetEnabled(false);
    auto* pickup = wild.AddComponent<FlockPickup>();
    pickup->flockMember = member;
    // The behaviours that the pick-up turns off when it enables the member. One missing from this
    // list would go on moving the bird against the flock steering.
    pickup->wildBehaviours = {seeker->birdBehaviour.get(), seeker->roamingBird.get(), seeker};
    t.Frames(2);

    // Placed right on the bird, so the overlap is certain and only the tag can keep the pick-up
    // from happening.
    engine::GameObject* stranger = MakeFlyer("Stranger", "Untagged", wild.transform().position());
    t.Frames(2);
    EXPECT_FALSE(pickup->pickedUp);
    engine::Destroy(stranger);

    engine::GameObject* hero = MakeFlyer("Hero", FlockPickup::PlayerTag, wild.transform().position());
    t.Frames(2);
    EXPECT_TRUE(pickup->pickedUp);
    EXPECT_EQ(level->flockCount, 1);
    ASSERT_EQ(level->flock.size(), 1u);
    EXPECT_EQ(level->flock[0].get(), member);
    EXPECT_TRUE(member->enabled());
    EXPECT_FALSE(seeker->enabled());
    EXPECT_FALSE(seeker->birdBehaviour->enabled());
    EXPECT_FALSE(seeker->roamingBird->enabled());

    // Out and in again: counted once.
    hero->transform().SetPosition({500, 0, 0});
    t.Frames(2);
    // Uses the bird's present position, because it has been flying toward the leader since the
    // pick-up. Coming back makes a second touch, which must not raise the count.
    hero->transform().SetPosition(wild.transform().position());
    t.Frames(2);
    EXPECT_EQ(level->flockCount, 1);

    // Now it follows the hero's heading object.
    t.Seconds(3);
    // The bird starts some 60 units from the leader, so it can only be this close if the flock
    // steering has taken over. The offset accounts for up to _maxFlockRange, with one unit to
    // spare.
    EXPECT_LT(Vector3::Distance(wild.transform().position(), {0, 30, -60}), member->_maxFlockRange + 1);
}

// ---------------------------------------------------------------- BirdSafeSpawns

struct SpawnCase {
    // A query position; the spawn points it is measured against are built in the test body below.
    Vector3 query;
    Vector3 answer;
};

class ClosestSpawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(ClosestSpawn, IsTheNearestPointWithin200OrThePositionItself) {
    const SpawnCase c = GetParam();
    testkit::TestWorld t;
    BirdSafeSpawns* spawns = nullptr;
    {
        engine::World::BuildScope scope;  // the points exist before the list is gathered
        auto* root = engine::GameObject::Create("SafeSpawns");
        // Queries close to 250 would return this point if the root were gathered with its
        // children.
        root->transform().SetPosition({250, 0, 0});  // its own object is no spawn point
        for (const Vector3& at : {Vector3{0, 0, 0}, Vector3{500, 0, 0}, Vector3{0, 20, 300}}) {
            auto* point = engine::GameObject::Create("Spawn", &root->transform());
            // Sets the world position after parenting, so the root's own place at 250 does not
            // shift the points.
            point->transform().SetPosition(at);
        }
        auto* off = engine::GameObject::Create("Off", &root->transform());
        off->transform().SetPosition({250, 0, 10});
        // It would be just 5 units from the query at (250, 0, 5), so gathering inactive children
        // would change that answer.
        off->SetActive(false);  // inactive: not gathered
        spawns = root->AddComponent<BirdSafeSpawns>();
    }
    // Asked only after the build scope has closed, when the component has woken and gathered its
    // list.
    EXPECT_EQ(spawns->GetClosestSpawn(c.query), c.answer);
}

// From 190 the origin is 190 away and from 320 the point at 500 is 180 away, so both are in reach.
// For (0, 20, 150) height decides: the point at z 300 is 150 away and the origin about 151.3.
INSTANTIATE_TEST_SUITE_P(AIBirds, ClosestSpawn,
                         ::testing::Values(
                             // 250 from both ends: none within 200, so the point itself.
                             SpawnCase{{250, 0, 0}, {250, 0, 0}}, SpawnCase{{250, 0, 5}, {250, 0, 5}},
                             SpawnCase{{190, 0, 0}, {0, 0, 0}}, SpawnCase{{320, 0, 0}, {500, 0, 0}},
                             SpawnCase{{0, 20, 150}, {0, 20, 300}},
                             // Exactly 200 away is not closer than 200.
                             SpawnCase{{0, 0, -200}, {0, 0, -200}}));

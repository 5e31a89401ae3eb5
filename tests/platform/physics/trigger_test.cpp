/*
 * Checks when trigger entry is reported, to whom and how often. Detection belongs to the fixed
 * step, so the tests follow one pattern: change a transform or a component, run frames, then read
 * the names that a recording behaviour collected. An entry is expected once for each new overlap,
 * on both objects, if at least one collider is a trigger and at least one has a rigidbody. Later
 * tests cover bodies made of several colliders, handlers that remove their own object, and pairs
 * of different shapes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace physics_test {
namespace {

// Records the name of every collider that entered, and can act on entry.
class Entries : public Behaviour {
public:
    std::vector<std::string> names;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        // The name is stored as a copy before the callback runs, so the entry is counted even if
        // the callback destroys either object, and it can be read after the other collider is
        // gone.
        names.push_back(other.gameObject().name);
        if (onEnter) onEnter(other);
    }
};

// One step per frame, so that every Frames(1) runs trigger detection once.
struct TriggerScene {
    testkit::TestWorld t{0.02};
    // Plain pointers to components that belong to their objects. Once a test destroys one of those
    // objects, it must stop using the pointers into it.
    SphereCollider* zone;
    Entries* zoneLog;
    SphereCollider* player;
    Entries* playerLog;

    // The player starts at x = 5, well outside the zone, so a test begins without an overlap. The
    // zone never gets a rigidbody here, so the flag decides whether the pair has one at all.
    explicit TriggerScene(bool playerHasBody = true) {
        zone = Place<SphereCollider>("zone", {0, 0, 0}, 1.0f);
        zone->isTrigger = true;
        zoneLog = zone->gameObject().AddComponent<Entries>();
        player = Place<SphereCollider>("player", {5, 0, 0}, 0.5f);
        playerLog = player->gameObject().AddComponent<Entries>();
        if (playerHasBody) player->gameObject().AddComponent<Rigidbody>();
    }
    // Changes only the transform; entry can be reported no earlier than the next fixed step, so a
    // test has to run a frame afterwards.
    void MovePlayer(float x) { player->transform().localPosition = {x, 0, 0}; }
};

TEST(Triggers, EnterFiresOncePerOverlapOnBothSides) {
    TriggerScene s;
    s.t.Frames(2);
    EXPECT_TRUE(s.zoneLog->names.empty());

    s.MovePlayer(1.2f);  // 1.2 < 1 + 0.5: overlapping
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names, std::vector<std::string>{"player"});
    EXPECT_EQ(s.playerLog->names, std::vector<std::string>{"zone"});

    s.MovePlayer(0.3f);  // deeper, still the same overlap
    s.t.Frames(5);
    EXPECT_EQ(s.zoneLog->names.size(), 1u);

    s.MovePlayer(5);
    // This frame lets a step see the two apart. Without it the player would go from 0.3 to 0
    // between steps, and that would count as the same overlap.
    s.t.Frames(1);
    s.MovePlayer(0);
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names.size(), 2u) << "leaving and coming back enters again";
    EXPECT_EQ(s.playerLog->names.size(), 2u);
}

// The colliders overlap for three frames in silence. Adding the body then reports the overlap
// although nothing has moved.
TEST(Triggers, NothingFiresWithoutARigidbody) {
    TriggerScene s(false);
    s.MovePlayer(0);
    s.t.Frames(3);
    EXPECT_TRUE(s.zoneLog->names.empty());
    EXPECT_TRUE(s.playerLog->names.empty());

    s.player->gameObject().AddComponent<Rigidbody>();  // a body added later makes it count
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names.size(), 1u);
}

// The player has a body and sits at the zone's centre, so the missing trigger flag is the only
// reason for silence.
TEST(Triggers, TwoSolidsNeverFire) {
    TriggerScene s;
    s.zone->isTrigger = false;
    s.MovePlayer(0);
    s.t.Frames(3);
    EXPECT_TRUE(s.zoneLog->names.empty());
}

TEST(Triggers, NoStepNoEvent) {
    TriggerScene s;
    Time::timeScale = 0;  // fixed steps stop, and with them trigger detection
    s.MovePlayer(0);
    s.t.Frames(5);
    EXPECT_TRUE(s.zoneLog->names.empty());
    Time::timeScale = 1;
    // The overlap began while time stood still. It is not lost: the first step that runs reports
    // it.
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names.size(), 1u);
}

// Here the trigger moves and the body rests. The zone is static, so the step has to refresh its
// position before testing pairs.
TEST(Triggers, AMovingStaticTriggerIsPickedUpByTheStep) {
    TriggerScene s;
    s.zone->transform().localPosition = {5, 0, 0};  // the zone comes to the player
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names.size(), 1u);
}

// Moves its object one unit along x in every fixed step.
class StepMover : public Behaviour {
public:
    void FixedUpdate() override { transform().localPosition.x += 1; }
};

// The zone overlaps the body from x = 8.5 to 11.5, so 9 is the first whole position inside.
// Detection once per frame would see the zone at 5, 10 and 15 and report 10. The callback stores
// the zone's position at the moment of entry to tell the two apart.
TEST(Triggers, AStaticTriggerMovingInFixedUpdateIsFollowedStepByStep) {
    testkit::TestWorld t{0.1};  // five fixed steps per frame
    auto* zone = Place<SphereCollider>("zone", {0, 0, 0}, 1.0f);
    zone->isTrigger = true;
    zone->gameObject().AddComponent<StepMover>();
    auto* log = zone->gameObject().AddComponent<Entries>();
    float enteredAt = -1;
    log->onEnter = [&](Collider&) { enteredAt = zone->transform().position().x; };
    auto* body = Place<SphereCollider>("body", {10, 0, 0}, 0.5f);
    body->gameObject().AddComponent<Rigidbody>();
    t.Frames(3);
    EXPECT_EQ(log->names.size(), 1u);
    EXPECT_FLOAT_EQ(enteredAt, 9) << "the first step at which 1 + 0.5 reaches the body, not a frame later";
}

// A collider that is disabled or inactive counts as absent, so coming back inside an overlap is a
// new entry. The player's log reaches 2: one entry from enabling its collider, one from
// reactivating the zone.
TEST(Triggers, DisabledAndInactiveCollidersTakeNoPart) {
    TriggerScene s;
    s.player->SetEnabled(false);
    s.MovePlayer(0);
    s.t.Frames(2);
    EXPECT_TRUE(s.zoneLog->names.empty());
    s.player->SetEnabled(true);
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names.size(), 1u) << "enabling inside the zone enters it";

    s.zone->gameObject().SetActive(false);
    s.t.Frames(2);
    s.zone->gameObject().SetActive(true);
    s.t.Frames(1);
    EXPECT_EQ(s.playerLog->names.size(), 2u) << "reactivating the zone around the player enters again";
}

// The bird has a body but no collider, and the wing has a collider but no body of its own. Each
// contact of the wing is told to the wing and to the bird, while the zone hears only the wing's
// name.
TEST(Triggers, BodyOnAParentHearsItsChildCollidersContacts) {
    testkit::TestWorld t{0.02};
    auto* zone = Place<BoxCollider>("zone", {0, 0, 0}, Vector3{4, 4, 4});
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject().AddComponent<Entries>();
    auto* bird = GameObject::Create("bird");
    bird->AddComponent<Rigidbody>();
    auto* birdLog = bird->AddComponent<Entries>();
    auto* wing = GameObject::Create("wing", &bird->transform());
    wing->transform().localPosition = {10, 0, 0};
    auto* wingCollider = wing->AddComponent<SphereCollider>(0.5f);
    auto* wingLog = wing->AddComponent<Entries>();
    EXPECT_EQ(wingCollider->attachedRigidbody(), bird->GetComponent<Rigidbody>());
    // Runs a step with the wing at x = 10, outside the zone that ends at 2. The move to -9 then
    // puts it at -9 + 10 = 1.
    t.Frames(1);
    bird->transform().localPosition = {-9, 0, 0};  // carries the wing into the zone
    t.Frames(1);
    EXPECT_EQ(zoneLog->names, std::vector<std::string>{"wing"});
    EXPECT_EQ(wingLog->names, std::vector<std::string>{"zone"});
    EXPECT_EQ(birdLog->names, std::vector<std::string>{"zone"});
}

TEST(Triggers, CollidersOfOneBodyDoNotPairButTwoBodiesDo) {
    testkit::TestWorld t{0.02};
    auto* bird = GameObject::Create("bird");
    bird->AddComponent<Rigidbody>();
    auto* log = bird->AddComponent<Entries>();
    bird->AddComponent<SphereCollider>(1.0f)->isTrigger = true;
    // This child has no rigidbody, so its solid collider belongs to the bird's body, as the
    // trigger does. The two overlap completely and must stay silent.
    auto* body = GameObject::Create("body", &bird->transform());
    body->AddComponent<SphereCollider>(1.0f);
    t.Frames(3);
    EXPECT_TRUE(log->names.empty());

    auto* other = Place<SphereCollider>("other", {0.5f, 0, 0}, 0.5f);
    other->gameObject().AddComponent<Rigidbody>();
    t.Frames(1);
    EXPECT_EQ(log->names, std::vector<std::string>{"other"}) << "body and trigger both overlap it; only the trigger pairs";
}

TEST(Triggers, ColliderDestroyedMidOverlapIsHarmless) {
    TriggerScene s;
    s.MovePlayer(0);
    s.t.Frames(1);
    ASSERT_EQ(s.zoneLog->names.size(), 1u);
    Destroy(s.player);  // the collider alone, during the overlap
    s.t.Frames(3);
    // The count stays at 1: losing the collider neither repeats the entry nor adds one.
    EXPECT_EQ(s.zoneLog->names.size(), 1u);

    // A new collider in the same place is a new overlap.
    auto* again = Place<SphereCollider>("again", {0, 0, 0}, 0.5f);
    again->gameObject().AddComponent<Rigidbody>();
    s.t.Frames(1);
    EXPECT_EQ(s.zoneLog->names, (std::vector<std::string>{"player", "again"}));

    Destroy(&s.zone->gameObject());
    s.t.Frames(2);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);  // only "again" is left there
}

// Both handlers take their own object out while the step is still delivering events. The player
// must nevertheless hear from both, in the order the triggers were created.
TEST(Triggers, HandlersMayDestroyOrDeactivateTheirOwnObject) {
    TriggerScene s;
    auto* gate = Place<BoxCollider>("gate", {0, 0, 2});
    gate->isTrigger = true;
    auto* gateLog = gate->gameObject().AddComponent<Entries>();
    s.zoneLog->onEnter = [&](Collider&) { Destroy(&s.zone->gameObject()); };        // like a finish line
    gateLog->onEnter = [&](Collider&) { gate->gameObject().SetActive(false); };  // like a one-shot trigger
    s.player->transform().localPosition = {0, 0, 1.2f};                          // inside both at once
    s.t.Frames(1);
    EXPECT_EQ(s.playerLog->names, (std::vector<std::string>{"zone", "gate"}));
    s.t.Frames(3);
    // Only the player's and the gate's logs are read from here on, because the zone's log was
    // destroyed together with its object.
    EXPECT_EQ(s.playerLog->names.size(), 2u);
    EXPECT_EQ(gateLog->names.size(), 1u);
}

TEST(Triggers, EveryShapeKindCanTrigger) {
    // A trigger of each kind, entered by a body: the pair test must work for every combination.
    struct Case {
        const char* name;
        std::function<Collider*()> makeTrigger;
        // Where the body's centre goes. It needs to be close enough to touch, not strictly inside:
        // the capsule's point is about 0.17 outside its surface, less than the 0.25 that the
        // smallest body reaches.
        Vector3 inside;
    } cases[] = {
        {"box", [] { return Place<BoxCollider>("t", {0, 0, 0}, Vector3{2, 2, 2}); }, {0.9f, 0.9f, 0}},
        {"capsule", [] { return Place<CapsuleCollider>("t", {0, 0, 0}, 0.5f, 4.0f, 2); }, {0, 0.6f, 1.8f}},
        {"terrain",
         [] {
             // Six samples 2 apart span 10 units, so the offset of -5 centres the flat ground on
             // the origin.
             return Place<TerrainCollider>("t", {-5, 0, -5},
                                           HeightField::FromFunction(6, 6, 2, {0, 0, 0}, [](int, int) { return 0.0f; }));
         },
         {0, 0.2f, 0}},
        {"mesh",
         [] {
             auto* m = Place<MeshCollider>("t", {0, 0, 0});
             // A single flat triangle has no volume, so the body must meet the surface itself. Its
             // centre is 0.2 above, within reach of all three bodies.
             m->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 2});
             return m;
         },
         {-0.3f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        for (int body = 0; body < 3; ++body) {  // the entering body as sphere, box, capsule
            // Each pairing gets its own world, so no collider from an earlier one can add an
            // entry.
            testkit::TestWorld t{0.02};
            Collider* trigger = c.makeTrigger();
            trigger->isTrigger = true;
            auto* log = trigger->gameObject().AddComponent<Entries>();
            auto* go = GameObject::Create("body");
            // Starts far away and runs one step there, which proves that the later entry comes
            // from the move and not from creating the pair.
            go->transform().localPosition = {20, 20, 20};
            go->AddComponent<Rigidbody>();
            if (body == 0) go->AddComponent<SphereCollider>(0.4f);
            if (body == 1) go->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
            if (body == 2) go->AddComponent<CapsuleCollider>(0.3f, 1.0f, 0);
            // The tilt keeps the body's axes out of line with the trigger's, so the pair test
            // cannot pass by handling only aligned shapes.
            go->transform().localRotation = Quaternion::Euler(10, 20, 30);
            t.Frames(1);
            EXPECT_TRUE(log->names.empty()) << c.name << " body " << body;
            go->transform().localPosition = c.inside;
            t.Frames(1);
            EXPECT_EQ(log->names.size(), 1u) << c.name << " body " << body;
        }
    }
}

}  // namespace
}  // namespace physics_test

// The player's flock: slots in recruitment order, the celebration, trailing the player's path, an
// over-full formation, flock checkpoints and the wild birds that wait for a flock size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flock_celeb_rotator.h"
#include "chase/flocked_chase_bird.h"
#include "content/chase/chase_scene.h"
#include "flock/flock_checkpoint.h"
#include "flock/flock_formation.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/spline.h"

namespace {

using chasetest::ChaseFixture;
using chasetest::StraightCourse;
using content::chase::CourseFile;
using engine::Vector3;

// A straight course whose formation has the given slots.
CourseFile CourseWithSlots(std::vector<Vector3> slots, float scale = 0.5f) {
    // Slots are given unscaled. The formation's scale is applied later, when the flock updates, so
    // tests multiply by it themselves.
    CourseFile course = StraightCourse();
    course.formation.slots = std::move(slots);
    course.formation.scale = scale;
    return course;
}

// Chased birds 10, 20, … ahead of the player, to be recruited in that order.
std::vector<ChasedBird*> AddBirds(ChaseFixture& f, int count) {
    std::vector<ChasedBird*> birds;
    // Runs inside the fixture's setup callback. The names are numbered from 0 and match the index
    // in the returned vector.
    for (int i = 0; i < count; ++i) birds.push_back(f.AddChasedBird(10.f * (i + 1), 0, "Bird " + std::to_string(i)));
    return birds;
}

// Calls Follow directly, so a test can recruit a bird at a chosen moment without the player having
// to catch it first.
void Recruit(ChaseFixture& chase, ChasedBird& bird) { bird.flockedBehaviour->Follow(*chase.player().flock); }

// The tolerance applies to each axis separately, and a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PlayerFlock, FliesInAWorkingCopyOfTheFormationTemplate) {
    testkit::TestWorld world;
    ChaseFixture chase({}, CourseWithSlots({{1, 0, -1}, {-1, 0, -1}, {2, 0, -2}}, 0.75f));
    world.Frames(1);

    ChaserPlayerFlock& flock = *chase.player().flock;
    EXPECT_EQ(flock.player.get(), &chase.player());
    ASSERT_TRUE(flock.formation);
    // The copy must be active to be used, while the template it came from stays inactive below.
    EXPECT_TRUE(flock.formation->gameObject().activeInHierarchy());
    EXPECT_EQ(flock.formation->gameObject().name, "FlockFormation(Clone)");
    EXPECT_FLOAT_EQ(flock.formation->scale, 0.75f);
    ASSERT_EQ(flock.formation->positions.size(), 3u);
    // The slot objects keep the positions from the course: with a scale of 0.75 this one is still
    // at (2, 0, -2).
    ExpectNear(flock.formation->positions[2]->position(), {2, 0, -2});
    engine::Transform* templateObject = chase.player().transform().Find("FlockFormation");
    ASSERT_NE(templateObject, nullptr);
    EXPECT_FALSE(templateObject->gameObject().activeSelf()) << "the template stays out of play";
}

// The birds are recruited in the order 2, 0, 1, which differs from the order they were made in, so
// slots given out by creation order would fail.
TEST(PlayerFlock, BirdsTakeTheSlotsInRecruitmentOrderAndCountOnce) {
    testkit::TestWorld world;
    std::vector<ChasedBird*> birds;
    ChaseFixture chase([&](ChaseFixture& f) { birds = AddBirds(f, 3); },
                       CourseWithSlots({{1, 0, -1}, {-1, 0, -1}, {2, 0.5f, -2}}));
    world.Frames(1);

    Recruit(chase, *birds[2]);
    Recruit(chase, *birds[0]);
    FlockedChaseBird& second = *birds[0]->flockedBehaviour;
    EXPECT_TRUE(second.isFlocked);
    EXPECT_TRUE(second.isFlockFormation);
    ExpectNear(second.flockFormationPosition, {-1, 0, -1});  // unscaled until the next update
    // The repeat comes before the last recruit, so a double entry would also push that bird into
    // the wrong slot.
    Recruit(chase, *birds[0]);
    Recruit(chase, *birds[1]);

    ChaserPlayerFlock& flock = *chase.player().flock;
    ASSERT_EQ(flock.Count(), 3) << "recruiting a bird twice adds it once";
    EXPECT_EQ(ChaseSequence::currentStats->birdsCollected, 3);
    // The update applies the scale of 0.5. The first recruit's slot (1, 0, -1) becomes (0.5, 0,
    // -0.5).
    world.Frames(1);
    const Vector3 slots[] = {{1, 0, -1}, {-1, 0, -1}, {2, 0.5f, -2}};
    const ChasedBird* order[] = {birds[2], birds[0], birds[1]};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flock.flock[i].get(), order[i]->flockedBehaviour.get());
        // flockNumber must agree with the index in the flock's list, counted from 0.
        EXPECT_EQ(order[i]->flockedBehaviour->flockNumber, i);
        ExpectNear(order[i]->flockedBehaviour->flockFormationPosition, slots[i] * 0.5f);
    }
}

TEST(PlayerFlock, ARecruitCelebratesInTheRingThenSettlesIntoItsSlot) {
    testkit::TestWorld world;
    ChasedBird* bird = nullptr;
    ChaseFixture chase([&](ChaseFixture& f) { bird = f.AddChasedBird(6, 1); }, CourseWithSlots({{2, 1, -3}}));
    world.Frames(1);
    ChaserPlayer& player = chase.player();
    engine::Transform* ring = &player.GetComponentInChildren<FlockCelebRotator>()->transform();
    // The rig is the player's parent. Birds in formation become its children as well, so their
    // local positions can be compared with the player's directly.
    engine::Transform* rig = player.transform().parent();

    // Taken before recruiting, because changing the parent would move the bird if its local
    // position were kept instead of its world position.
    const Vector3 before = bird->transform().position();
    Recruit(chase, *bird);
    FlockedChaseBird& flocked = *bird->flockedBehaviour;
    EXPECT_EQ(bird->transform().parent(), ring);
    ExpectNear(bird->transform().position(), before, 1e-3f);  // joining the ring keeps it where it was
    // From here on the flock moves the bird, so its own lane steering has to be off.
    EXPECT_FALSE(bird->laneControl);

    // The two waits put the end of the celebration between 1.4 and 1.7 seconds after recruitment.
    world.Seconds(1.4);
    EXPECT_TRUE(flocked._celebration);
    EXPECT_EQ(bird->transform().parent(), ring) << "still circling";
    world.Seconds(0.3);
    EXPECT_FALSE(flocked._celebration);
    // The parent changes a little after the flag is cleared, so the check allows two more frames.
    world.Frames(2);
    EXPECT_EQ(bird->transform().parent(), rig) << "in formation it flies with the player's rig";

    // The bird eases into place, so it is given time. The slot (2, 1, -3) at half scale is (1,
    // 0.5, -1.5) from the player.
    world.Seconds(6);
    ExpectNear(bird->transform().localPosition, player.transform().localPosition + Vector3{2, 1, -3} * 0.5f, 0.02f);
}

// How long after the player jumps sideways the bird in flock place `index` starts to follow.
TEST(PlayerFlock, EachPlaceTrailsTheRecordedPathATenthOfASecondLonger) {
    // The test lets three birds settle, moves the player sideways in one step and notes when each
    // bird first reacts. The bird in place i may start between 0.1 * i and 0.1 * i + 0.2 seconds
    // after the jump.
    testkit::TestWorld world;
    std::vector<ChasedBird*> birds;
    ChaseFixture chase([&](ChaseFixture& f) { birds = AddBirds(f, 3); },
                       CourseWithSlots({{1, 0, -1}, {-1, 0, -1}, {2, 0, -2}}));
    world.Frames(1);
    ChaserPlayer& player = chase.player();
    player.SetEnabled(false);  // holds still; its history keeps recording
    for (ChasedBird* bird : birds) Recruit(chase, *bird);
    // Long enough for the celebrations to end and the birds to reach their slots. Otherwise their
    // own settling would look like a reaction to the jump.
    world.Seconds(9);

    std::vector<float> settled;
    for (ChasedBird* bird : birds) settled.push_back(bird->transform().localPosition.x);
    // The third slot's x of 2 at half scale is 1 to the right of the player.
    ASSERT_NEAR(settled[2], player.transform().localPosition.x + 1, 0.01f) << "in its slot before the jump";

    const float jumpedAt = engine::Time::time;
    player.transform().localPosition.x += 2;
    // -1 marks a bird that has not moved yet. Only the first movement is stored, because later
    // frames find a value that is no longer negative.
    std::vector<float> startedAfter(birds.size(), -1);
    // Sixty frames are one second, well past the latest allowed start of about 0.4.
    for (int frame = 0; frame < 60; ++frame) {
        world.Frames(1);
        for (size_t i = 0; i < birds.size(); ++i)
            if (startedAfter[i] < 0 && std::abs(birds[i]->transform().localPosition.x - settled[i]) > 1e-3f)
                startedAfter[i] = engine::Time::time - jumpedAt;
    }
    // The bounds allow one and a half frames, 0.025 seconds, because a start can be seen only at
    // the end of a frame.
    const float frameTime = 1 / 60.f;
    EXPECT_GT(startedAfter[0], 0);
    EXPECT_LE(startedAfter[0], 0.2f + frameTime * 1.5f);
    EXPECT_GT(startedAfter[1], 0.1f);
    EXPECT_LE(startedAfter[1], 0.3f + frameTime * 1.5f);
    EXPECT_GT(startedAfter[2], 0.2f) << "the third bird follows the path as it was 0.2 to 0.4 s earlier";
    EXPECT_LE(startedAfter[2], 0.4f + frameTime * 1.5f);
    // Being late must not lose any of the movement: the bird covers the full 2 units of the jump.
    EXPECT_NEAR(birds[2]->transform().localPosition.x, settled[2] + 2, 0.05f) << "and lands where the player went";
}

TEST(PlayerFlock, BirdsBeyondTheLastSlotLineUpBehindItWithOneError) {
    testkit::TestWorld world;
    std::vector<ChasedBird*> birds;
    // The two slots are 2 apart.
    ChaseFixture chase([&](ChaseFixture& f) { birds = AddBirds(f, 4); }, CourseWithSlots({{1, 0, -1}, {-1, 0, -1}}));
    world.Frames(1);
    for (ChasedBird* bird : birds) Recruit(chase, *bird);
    // Read straight after recruiting, so this is still unscaled. The last slot is at z -1 and each
    // extra bird goes 2 further back, which is the gap between the slots: -3 for the third and -5
    // for the fourth.
    ExpectNear(birds[3]->flockedBehaviour->flockFormationPosition, {-1, 0, -5});
    world.Seconds(3);

    // Two birds are beyond the last slot for three seconds, and still there is only one message.
    EXPECT_EQ(world.log().Count("the formation has 2 slots"), 1) << "said once, not every frame";
    const Vector3 expected[] = {{1, 0, -1}, {-1, 0, -1}, {-1, 0, -3}, {-1, 0, -5}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // After the updates the scale covers the extra places too, so the fourth bird ends at
        // (-0.5, 0, -2.5).
        ExpectNear(birds[i]->flockedBehaviour->flockFormationPosition, expected[i] * 0.5f);
    }
    EXPECT_EQ(chase.player().flock->Count(), 4);
}

// A checkpoint 30 units ahead; the flock is made of `flockSize` recruits.
struct CheckpointCase {
    int required;
    int flockSize;
    // The expected outcome, kept in the table and not worked out from the two counts, so the test
    // does not repeat the rule it checks.
    bool fails;
};

TEST(FlockCheckpoint, FailsTheChaseOnlyWhenTheFlockIsTooSmallAndGoesAwayEitherWay) {
    // A flock of exactly the required size passes, and so does an empty flock when nothing is
    // required. One bird short is enough to fail.
    for (const CheckpointCase c : {CheckpointCase{3, 3, false}, {3, 2, true}, {0, 0, false}, {1, 4, false}}) {
        SCOPED_TRACE(::testing::Message() << "required " << c.required << ", flock " << c.flockSize);
        testkit::TestWorld world;
        std::vector<ChasedBird*> birds;
        CourseFile course = StraightCourse();
        content::chase::CheckpointSetup gate;
        gate.name = "Gate";
        gate.place.at = 0.03f;
        gate.requiredBirds = c.required;
        course.checkpoints.push_back(gate);
        ChaseFixture chase([&](ChaseFixture& f) { birds = AddBirds(f, c.flockSize); }, course);
        // The fixture has to exist first, because the gate is placed along the spline of its
        // chase.
        content::chase::BuildCheckpoints(course, *chase.chase().spline);
        world.Frames(1);
        // The birds join well before the gate is reached, and the flock's size is what counts on
        // crossing it.
        for (ChasedBird* bird : birds) Recruit(chase, *bird);

        engine::Ref<FlockCheckpoint> checkpoint = engine::FindObjectOfType<FlockCheckpoint>();
        ASSERT_TRUE(checkpoint);
        EXPECT_EQ(checkpoint->gameObject().name, "Gate");
        EXPECT_EQ(checkpoint->requiredBirds, c.required);
        // At 10 units per second the player has covered about 10 of the 30 units here. The three
        // seconds after that carry it past the gate.
        world.Seconds(1);
        EXPECT_TRUE(checkpoint) << "not reached yet";
        world.Seconds(3);
        EXPECT_FALSE(checkpoint) << "the player flew through it";
        // The target is compared, not the current time scale, so the check does not depend on how
        // quickly the game slows down.
        EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, c.fails ? 0.1f : 1.f) << "the fail slows the game down";
    }
}

TEST(FlockCheckpoint, IgnoresAnythingButThePlayer) {
    testkit::TestWorld world;
    CourseFile course = StraightCourse();
    content::chase::CheckpointSetup gate;
    gate.place.at = 0.5f;
    // The flock is empty, so if the stranger were taken for the player the chase would fail and
    // the time scale target would change.
    gate.requiredBirds = 5;
    course.checkpoints.push_back(gate);
    ChaseFixture chase({}, course);
    content::chase::BuildCheckpoints(course, *chase.chase().spline);
    world.Frames(1);
    engine::Ref<FlockCheckpoint> checkpoint = engine::FindObjectOfType<FlockCheckpoint>();
    ASSERT_TRUE(checkpoint);

    auto* stranger = engine::GameObject::Create("Stranger");
    stranger->AddComponent<engine::SphereCollider>(0.5f)->isTrigger = true;
    // Sends the trigger event by hand. The gate is halfway along the course, too far for the
    // player to reach in these few frames, so no other entry can interfere.
    checkpoint->gameObject().SendTriggerEnter(*stranger->GetComponent<engine::SphereCollider>());
    world.Frames(1);
    EXPECT_TRUE(checkpoint);
    EXPECT_FLOAT_EQ(chase.chase().timescaleTarget, 1.f);
}

// One bird waits for a flock of 1 and then for half a second. The other waits for a flock of 2
// with no delay but has spawning by count switched off, so only that flag can hold it back once
// the flock is large enough.
TEST(WildBirdSpawn, WaitsForItsFlockSizeThenForItsDelay) {
    testkit::TestWorld world;
    ChasedBird *recruit = nullptr, *secondRecruit = nullptr;
    WildBirdSpawnBehaviour *byCount = nullptr, *notByCount = nullptr;
    ChaseFixture chase([&](ChaseFixture& f) {
        recruit = f.AddChasedBird(8, 0, "Recruit");
        secondRecruit = f.AddChasedBird(9, 0, "Second Recruit");
        byCount = f.AddWildBird(1, 0.5f, "ByCount");
        notByCount = f.AddWildBird(2, 0, "NotByCount");
        notByCount->spawnWithBirdCount = false;
    });
    world.Frames(1);
    ASSERT_EQ(byCount->birdCount, 1) << "the dormant bird holds count 0";

    // Two seconds are four times the delay, so a countdown that ran during the wait for the flock
    // would have finished.
    world.Seconds(2);
    EXPECT_FALSE(byCount->hasSpawned) << "an empty flock holds it back";
    EXPECT_FLOAT_EQ(byCount->spawnDelay, 0.5f) << "and its delay has not started";

    Recruit(chase, *recruit);
    // The checks at 0.45 and 0.55 seconds after recruiting lie on either side of the 0.5 second
    // delay.
    world.Seconds(0.45);
    EXPECT_FALSE(byCount->hasSpawned);
    world.Seconds(0.1);
    EXPECT_TRUE(byCount->hasSpawned);
    EXPECT_TRUE(byCount->gameObject().activeSelf());
    // The bird appears 20 units ahead of where the player is now, not at a fixed place on the
    // course. The tolerance covers the movement since it spawned.
    EXPECT_NEAR(byCount->bird()->splineRig->splineDist, chase.player().splineRig->splineDist + 20, 0.5f);

    Recruit(chase, *secondRecruit);
    // Makes sure the count condition is met. Otherwise the bird staying away would prove nothing
    // about the flag.
    ASSERT_EQ(chase.player().flock->Count(), notByCount->birdCount);
    world.Seconds(3);
    EXPECT_FALSE(notByCount->hasSpawned) << "a bird not spawned by count never spawns by itself";
    EXPECT_FALSE(notByCount->gameObject().activeSelf());
}

}  // namespace

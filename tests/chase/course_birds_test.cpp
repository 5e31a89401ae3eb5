// Chased birds and perches in course files: what is read, what is refused, and what is built.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "chase/bird_fixture.h"
#include "chase/chase_boss_bird.h"
#include "chase/chase_perched_bird.h"
#include "chase/chase_sequence.h"
#include "chase/chase_wild_bird.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "chase/smoke_boost_ring.h"
#include "content/chase/course_file.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "platform/core/files.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "support/game_world.h"

namespace {

using content::chase::ChasedBirdSetup;
using content::chase::CourseFile;
using json = nlohmann::json;

// A valid course that the tests read as it is or spoil in one place. The first bird sets nearly
// all the members of a wild bird, the second gives only its kind so that the defaults show, and
// the third is the boss. Each call parses a new document, so changes do not reach other tests.
json Course() {
    return json::parse(R"({
      "course": {"points": [[0, 20, 0], [0, 20, 100], [0, 20, 200], [0, 20, 300]]},
      "splineSpeed": 10,
      "chasedBirds": [
        {"name": "Scout", "kind": "Robin", "birdIdNum": 4, "safetyDelay": 2, "laneChangeRange": [3, 5],
         "spawn": {"enabled": true, "withBirdCount": true, "birdCount": 2, "delay": 1.5, "offset": [1, 2, 9],
                   "lookAtWhenSpawn": true, "panelPopup": true},
         "laneWidth": 2, "minChangeLaneTime": 1, "maxChangeLaneTime": 3, "panSpeed": 4, "noiseAmount": 0.3,
         "reachDistance": 2.5, "playerBoostPower": 1.5, "speedBoostSpeed": 8,
         "deadZones": [{"name": "bridge", "start": 0.2, "end": 0.3}, {"start": 0.5, "end": 0.6}],
         "maxFartDurration": 3, "fartRadius": 1.25, "boostRing": true},
        {"kind": "Swallow"},
        {"kind": "Swallow", "role": "boss", "swipeMode": "random", "fartDelay": 6, "fartDelayRandom": 2}
      ],
      "perches": [{"kind": "Robin", "at": 0.5, "offset": [2, 0, 0], "radius": 3}]
    })");
}

struct CourseBirdsTest : ::testing::Test {
    testkit::TestWorld world;
    // The parser looks bird kinds up among the BirdData assets, so both kinds used by Course()
    // must exist before anything is parsed. "Dodo" is left out, which is why it can stand for an
    // unknown kind.
    void SetUp() override {
        for (const char* kind : {"Robin", "Swallow"}) world.world().assets().Create<BirdData>(kind);
    }
    // The document is turned back into text, so the parser goes through the same steps as with a
    // real file. The path only serves the messages; nothing is read from it.
    bool Parse(const json& doc, CourseFile& out, std::string& error) {
        return content::chase::ParseCourseFile(doc.dump(), "assets/levels/Test.json", out, error);
    }
};

TEST_F(CourseBirdsTest, EveryMemberIsReadAndTheRestKeepTheirDefaults) {
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(Course(), course, error)) << error;
    ASSERT_EQ(course.chasedBirdSetups.size(), 3u);
    const ChasedBirdSetup& scout = course.chasedBirdSetups[0];
    EXPECT_EQ(scout.name, "Scout");
    EXPECT_EQ(scout.role, ChasedBirdSetup::Role::Wild);
    EXPECT_EQ(scout.birdIdNum, 4);
    EXPECT_FLOAT_EQ(scout.safetyDelay, 2);
    // The pair [3, 5] is split into a lower and an upper bound, and this is the upper one.
    EXPECT_FLOAT_EQ(scout.laneChangeMax, 5);
    EXPECT_EQ(scout.birdCount, 2);
    EXPECT_FLOAT_EQ(scout.spawnDelay, 1.5f);
    EXPECT_FLOAT_EQ(scout.spawnOffset.z, 9);
    EXPECT_TRUE(scout.lookAtWhenSpawn && scout.panelPopup && scout.boostRing);
    EXPECT_FLOAT_EQ(scout.laneWidth, 2);
    EXPECT_FLOAT_EQ(scout.maxChangeLaneTime, 3);
    EXPECT_FLOAT_EQ(scout.panSpeed, 4);
    EXPECT_FLOAT_EQ(scout.reachDistance, 2.5f);
    EXPECT_FLOAT_EQ(scout.playerBoostPower, 1.5f);
    EXPECT_FLOAT_EQ(scout.speedBoostSpeed, 8);
    ASSERT_EQ(scout.deadZones.size(), 2u);
    // The second zone has no name in the document, so it takes one from its place counted from 1:
    // index 1 becomes "Dead zone 2". Birds and perches without a name are numbered the same way.
    EXPECT_EQ(scout.deadZones[1].name, "Dead zone 2");
    EXPECT_FLOAT_EQ(scout.deadZones[0].end, 0.3f);
    EXPECT_FLOAT_EQ(scout.fartRadius, 1.25f);

    const ChasedBirdSetup& plain = course.chasedBirdSetups[1];
    EXPECT_EQ(plain.name, "Bird 2");
    // The default number counts wild birds from 0, so the second one gets 1. The explicit 4 on the
    // bird before it does not shift the count.
    EXPECT_EQ(plain.birdIdNum, 1) << "its place among the wild birds";
    // This bird has no spawn section at all, so the spawn values here and below show that leaving
    // out the whole object gives the same kind of defaults as leaving out single members.
    EXPECT_TRUE(plain.spawnEnabled && plain.spawnWithBirdCount);
    EXPECT_FLOAT_EQ(plain.spawnDelay, 0.5f);
    EXPECT_FLOAT_EQ(plain.spawnOffset.y, 10);
    EXPECT_FLOAT_EQ(plain.reachDistance, 2);
    EXPECT_FLOAT_EQ(plain.noiseAmount, 0.1f);
    EXPECT_FALSE(plain.boostRing);

    const ChasedBirdSetup& boss = course.chasedBirdSetups[2];
    EXPECT_EQ(boss.role, ChasedBirdSetup::Role::Boss);
    EXPECT_EQ(boss.swipeMode, SwipeMode::Random);
    EXPECT_FLOAT_EQ(boss.fartDelay, 6);
    EXPECT_FLOAT_EQ(boss.fartDelayRandom, 2);

    ASSERT_EQ(course.perches.size(), 1u);
    EXPECT_EQ(course.perches[0].name, "Perch 1");
    EXPECT_FLOAT_EQ(course.perches[0].place.at, 0.5f);
    EXPECT_FLOAT_EQ(course.perches[0].radius, 3);
    EXPECT_EQ(course.chasedBirds.size(), 3u) << "the section is also kept as written";
}

TEST_F(CourseBirdsTest, EachProblemNamesTheFileThePathAndTheReason) {
    // Each case damages a valid document with `spoil` and lists the part of the message that must
    // follow the file name.
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // Members known for one role are refused on the other with their own message, distinct from an
    // unknown member. Limits that involve two members are reported at one of them: raising
    // minChangeLaneTime to 4 above the maximum of 3 is reported at maxChangeLaneTime, and a
    // fartDelayRandom of 7 is refused because fartDelay is 6.
    const Case cases[] = {
        {"unknown member", [](json& d) { d["chasedBirds"][0]["speed"] = 1; }, ": chasedBirds[0].speed: unknown member"},
        {"unknown kind", [](json& d) { d["chasedBirds"][1]["kind"] = "Dodo"; }, ": chasedBirds[1].kind: no bird kind \"Dodo\""},
        {"no kind", [](json& d) { d["chasedBirds"][1].erase("kind"); }, ": chasedBirds[1].kind: missing"},
        {"role", [](json& d) { d["chasedBirds"][1]["role"] = "villain"; },
         ": chasedBirds[1].role: \"villain\" is not one of \"wild\", \"boss\""},
        {"boss member on a wild bird", [](json& d) { d["chasedBirds"][0]["fartDelay"] = 3; },
         ": chasedBirds[0].fartDelay: not a member of a \"wild\" bird"},
        {"wild member on the boss", [](json& d) { d["chasedBirds"][2]["birdIdNum"] = 3; },
         ": chasedBirds[2].birdIdNum: not a member of a \"boss\" bird"},
        {"swipe mode", [](json& d) { d["chasedBirds"][2]["swipeMode"] = "left"; },
         ": chasedBirds[2].swipeMode: \"left\" is not one of \"omni\", \"barrels\", \"random\""},
        {"spread above the delay", [](json& d) { d["chasedBirds"][2]["fartDelayRandom"] = 7; },
         ": chasedBirds[2].fartDelayRandom: must not be above fartDelay"},
        {"spawn member", [](json& d) { d["chasedBirds"][0]["spawn"]["when"] = 1; },
         ": chasedBirds[0].spawn.when: unknown member"},
        {"bird count", [](json& d) { d["chasedBirds"][0]["spawn"]["birdCount"] = 1.5; },
         ": chasedBirds[0].spawn.birdCount: expected a whole number"},
        {"offset", [](json& d) { d["chasedBirds"][0]["spawn"]["offset"] = {1, 2}; },
         ": chasedBirds[0].spawn.offset: expected an array of 3 numbers"},
        {"lane times", [](json& d) { d["chasedBirds"][0]["minChangeLaneTime"] = 4; },
         ": chasedBirds[0].maxChangeLaneTime: must not be below minChangeLaneTime"},
        {"negative radius", [](json& d) { d["chasedBirds"][0]["fartRadius"] = -1; },
         ": chasedBirds[0].fartRadius: -1 is out of range"},
        {"dead zone order", [](json& d) { d["chasedBirds"][0]["deadZones"][0]["end"] = 0.1; },
         ": chasedBirds[0].deadZones[0].end: must be above start"},
        {"dead zone start", [](json& d) { d["chasedBirds"][0]["deadZones"][1].erase("start"); },
         ": chasedBirds[0].deadZones[1].start: missing"},
        {"lane change range", [](json& d) { d["chasedBirds"][0]["laneChangeRange"] = {5, 3}; },
         ": chasedBirds[0].laneChangeRange: expected [min, max]"},
        {"not an array", [](json& d) { d["chasedBirds"] = json::object(); }, ": chasedBirds: expected an array, found an object"},
        {"perch kind", [](json& d) { d["perches"][0]["kind"] = "Dodo"; }, ": perches[0].kind: no bird kind \"Dodo\""},
        {"perch place", [](json& d) { d["perches"][0].erase("at"); }, ": perches[0].at: missing"},
        {"perch radius", [](json& d) { d["perches"][0]["radius"] = 0; }, ": perches[0].radius: 0 is out of range"},
    };
    for (const Case& c : cases) {
        // The document is built anew for each case, so it holds one mistake only and the message
        // can come from no other.
        json doc = Course();
        c.spoil(doc);
        CourseFile course;
        std::string error;
        EXPECT_FALSE(Parse(doc, course, error)) << c.name;
        // The expected text opens with the colon that ends the file name. Together with the prefix
        // check below, this fixes the whole shape: file, path of the member, reason.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.rfind("assets/levels/Test.json: ", 0), 0u) << c.name;
    }
}

TEST_F(CourseBirdsTest, TheBirdsAreBuiltBelowTheChaseWithTheirTunables) {
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(Course(), course, error)) << error;
    // The controller gathers its birds while the chase is built, so the course has to be parsed in
    // full before this point.
    birdtest::BirdChase chase(course);
    engine::Transform& root = chase.chase.root->transform();
    // Each chased bird hangs on a spline rig of its own, named after the bird, directly below the
    // chase's root. The later lookup of the boss relies on the same naming.
    engine::Transform* scout = root.Find("Scout SplineRig/Scout");
    ASSERT_NE(scout, nullptr);
    auto* bird = scout->gameObject().GetComponent<ChasedBird>();
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->woke());
    // The 9 comes from the z of the spawn offset [1, 2, 9], so the distance ahead at which the
    // bird spawns also becomes the farthest it may be from the player.
    EXPECT_FLOAT_EQ(bird->maximumDistanceFromPlayer, 9);
    EXPECT_FLOAT_EQ(bird->_panSpeed, 4);
    EXPECT_FLOAT_EQ(bird->_fartRadius, 1.25f);
    EXPECT_EQ(bird->_fartDeadZones.size(), 2u);
    // This compares pointers and not values: the bird and the player must share one record, so
    // that a change to it reaches both.
    EXPECT_EQ(bird->_boostRange, chase.player()._boostDataSO) << "the course's shared tunnel record";
    // The kind is a plain string in the file, and the build has to turn it into the very asset
    // created in SetUp.
    EXPECT_EQ(bird->birdData, world.world().assets().Find<BirdData>("Robin"));
    ASSERT_TRUE(bird->boostRing);
    EXPECT_TRUE(bird->birdBehind);
    EXPECT_TRUE(bird->birdAnim);
    EXPECT_FALSE(bird->allContrails.empty());
    auto* wild = scout->gameObject().GetComponent<ChaseWildBird>();
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->birdIdNum, 4);
    auto* spawn = scout->gameObject().GetComponent<WildBirdSpawnBehaviour>();
    EXPECT_EQ(spawn->birdCount, 2);
    EXPECT_TRUE(spawn->lookAtWhenSpawn && spawn->doPanelPopup && spawn->spawnWithBirdCount);

    engine::Transform* boss = root.Find("Bird 3 SplineRig/Bird 3");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->gameObject().GetComponent<ChaseBossBird>()->swipeMode, SwipeMode::Random);
    // The wild birds hold 4 and 1, so the lowest free number is 0. Had one of them held 0, the
    // boss would have moved up to 2.
    EXPECT_EQ(boss->gameObject().GetComponent<ChaseBossBird>()->birdIdNum, 0) << "the first number no wild bird holds";
    EXPECT_EQ(chase.controller().bossBird.get(), boss->gameObject().GetComponent<ChaseBossBird>());

    // The perch is looked up by name in the whole world, so the test does not depend on which
    // object it hangs from.
    engine::GameObject* perch = engine::GameObject::Find("Perch 1");
    ASSERT_NE(perch, nullptr);
    EXPECT_FLOAT_EQ(perch->GetComponent<engine::SphereCollider>()->radius, 3);
    EXPECT_TRUE(perch->GetComponent<engine::SphereCollider>()->isTrigger);
    // The perched bird is an object of its own, named after its perch, and the perch keeps a link
    // to it. It also joins the controller's chased birds, which the count below relies on.
    EXPECT_EQ(perch->GetComponent<ChasePerchedBird>()->bird->gameObject().name, "Perch 1 Bird");
    // Three chased birds, the perched one and the fixture's dormant one.
    EXPECT_EQ(chase.controller().chasedBirds.size(), 5u);
}

// Reads the course file that the level tests fly, so a change to its birds is noticed here by
// count instead of as a puzzling failure in a flight.
TEST_F(CourseBirdsTest, TheTestCourseHasThreeWildBirdsAndABoss) {
    std::string why;
    auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/TestCourse.json"), &why);
    ASSERT_TRUE(text) << why;
    CourseFile course;
    std::string error;
    ASSERT_TRUE(content::chase::ParseCourseFile(*text, "assets/levels/TestCourse.json", course, error)) << error;
    int wild = 0, boss = 0;
    // The conditional yields the variable itself and not a copy, so the increment lands on the
    // counter for that bird's role.
    for (const ChasedBirdSetup& b : course.chasedBirdSetups) (b.role == ChasedBirdSetup::Role::Boss ? boss : wild)++;
    EXPECT_EQ(wild, 3);
    EXPECT_EQ(boss, 1);
}

// Each real level's chased birds are its own birds: the number of each names a bird of its kind in
// the level's list, no two share one, and a bird is a boss in the course exactly when its kind is
// a boss in the catalogue (the panels show bosses apart, and the flock keeps every id).
TEST(LevelCourses, EveryChasedBirdIsOneOfItsLevelsBirdsAndBossesMatchTheCatalogue) {
    // The full game is needed here because the levels and the bird catalogue come from its assets,
    // which the bare test world of the other tests does not fill.
    testkit::GameWorld game;
    int levelsChecked = 0;
    for (const ZorlanLevel* level : game.world().assets().FindAll<ZorlanLevel>()) {
        // Entries that are not levels, or that list no birds, have nothing to compare with a
        // course and do not count as checked.
        if (level->type != ZorlanLevel::Type::Level || level->birds.empty()) continue;
        // The loop covers many levels, so the trace adds the scene's name to a failure message. An
        // ASSERT below still ends the whole test, leaving the later levels unchecked.
        SCOPED_TRACE(level->sceneName());
        const auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/" + level->sceneName() + ".json"));
        ASSERT_TRUE(text);
        CourseFile course;
        std::string error;
        ASSERT_TRUE(content::chase::ParseCourseFile(*text, level->sceneName(), course, error)) << error;
        std::set<int> numbers;
        for (const ChasedBirdSetup& bird : course.chasedBirdSetups) {
            // Both bounds must be asserted before the number is used as an index into the level's
            // birds below. Continuing after a failure would read outside the list.
            ASSERT_GE(bird.birdIdNum, 0) << bird.name;
            ASSERT_LT(bird.birdIdNum, static_cast<int>(level->birds.size())) << bird.name;
            // Inserting reports false when the number is already in the set. Wild birds and bosses
            // go into the same set, because both index the one list of the level.
            EXPECT_TRUE(numbers.insert(bird.birdIdNum).second) << bird.name << " shares its number";
            const BirdData* kind = level->birds[size_t(bird.birdIdNum)];
            EXPECT_EQ(kind->id(), bird.kind) << bird.name;
            // Comparing the two flags catches a mismatch in both directions: a boss kind flown as
            // a wild bird, and an ordinary kind given the boss role.
            EXPECT_EQ(kind->isBoss, bird.role == ChasedBirdSetup::Role::Boss) << bird.name;
        }
        ++levelsChecked;
    }
    // Without a minimum the test would pass when the catalogue is empty or the filter above skips
    // everything.
    EXPECT_GE(levelsChecked, 9);
}

}  // namespace

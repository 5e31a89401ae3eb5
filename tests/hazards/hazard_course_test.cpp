// Hazards, bushes, rings and triggers in a course file: read, checked, built, and flown into.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "audio/play_sfx_trigger.h"
#include "chase/chase_fixture.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/smoke_boost_ring.h"
#include "content/chase/chase_scene.h"
#include "content/chase/course_file.h"
#include "framework/so_values.h"
#include "hazards/hazard_position_ref.h"
#include "hazards/hazard_system.h"
#include "hazards/simple_passive_hazard.h"
#include "hazards/so_tunnel_zones.h"
#include "levels/bird_data.h"
#include "levels/level_finish.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/services/analytics.h"
#include "platform/services/analytics_sink.h"
#include "platform/spline/spline.h"

namespace {

using content::chase::CourseFile;
using content::chase::HazardSetup;
using content::chase::TriggerSetup;
using engine::GameObject;
using engine::Vector3;
using json = nlohmann::json;

// A straight course 1000 units long along +z at height 20: `at` 0.1 is z = 100.
json Course() {
    // The boulder gives little more than its place, so it shows the defaults, while the log fills
    // in the move, preceder and fart trigger blocks. Several tests count on these numbers and on
    // the order of the entries, since generated names such as "Sound Trigger 2" come from the
    // position in the array.
    return json::parse(R"({
      "course": {"points": [[0, 20, 0], [0, 20, 250], [0, 20, 500], [0, 20, 750], [0, 20, 1000]]},
      "splineSpeed": 10,
      "hazards": [
        {"name": "Boulder", "at": 0.05, "stunDurration": 1.5},
        {"name": "Swinging Log", "at": 0.5, "offset": [0, 2, 0], "prop": "log", "propSize": 8, "rotation": [0, 0, 10],
         "seed": 4, "dangerZoneSize": 4, "ignoreY": true,
         "move": {"origin": {"offset": [-6, 0, 0]}, "destination": {"at": 0.51, "offset": [6, 0, 0]},
                  "travelDurration": 1.5, "pingPong": true},
         "preceder": {"at": 0.45, "starterRange": 12, "camDurration": 2, "cameraLook": false},
         "fartTrigger": {"at": 0.4, "offset": [0, 1, 0]}}
      ],
      "bushes": [{"at": 0.1, "offset": [0, -1, 0], "size": 2}],
      "rings": [{"at": 0.2},
                {"name": "Left Trick", "at": 0.3, "trick": true, "direction": "left", "tutorial": false, "scale": 1.5}],
      "triggers": [
        {"type": "sound", "at": 0.15, "soundGroup": "Rain"},
        {"type": "sound", "at": 0.6, "soundGroup": "Rain", "action": "stop", "size": [40, 40, 6]},
        {"type": "storm", "at": 0.7, "stormTarget": 0.8},
        {"type": "finish", "name": "Finish Line", "at": 0.98}
      ]
    })");
}

bool Parse(const json& doc, CourseFile& out, std::string& error) {
    // The document goes through its text form, so the tests take the same route as the contents of
    // a file. The path is only a label here; nothing is read from it.
    return content::chase::ParseCourseFile(doc.dump(), "assets/levels/Test.json", out, error);
}

// Compares by distance, so the tolerance applies to the whole vector and not to each axis.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << what << ": (" << actual.x << ", " << actual.y << ", "
                                                          << actual.z << ")";
}

TEST(HazardCourse, EveryKindIsReadWithItsDefaults) {
    testkit::TestWorld world;
    CourseFile course;
    std::string error;
    // Stops here on failure, with the parser's message, because the checks below index into the
    // arrays.
    ASSERT_TRUE(Parse(Course(), course, error)) << error;

    ASSERT_EQ(course.hazards.size(), 2u);
    const HazardSetup& boulder = course.hazards[0];
    EXPECT_EQ(boulder.prop, HazardSetup::Prop::Boulder);
    EXPECT_FLOAT_EQ(boulder.place.at, 0.05f);
    EXPECT_FLOAT_EQ(boulder.dangerZoneSize, 3);
    EXPECT_FLOAT_EQ(boulder.stunDurration, 1.5f);
    // The first entry gets 1; the log states its own seed and so keeps 4.
    EXPECT_EQ(boulder.seed, 1) << "seeds follow the entry's number";
    EXPECT_FALSE(boulder.shouldMove || boulder.usesPreceder || boulder.isActiveGesture || boulder.ignoreY);

    const HazardSetup& log = course.hazards[1];
    EXPECT_EQ(log.prop, HazardSetup::Prop::Log);
    EXPECT_EQ(log.seed, 4);
    EXPECT_TRUE(log.shouldMove && log.pingPong && log.ignoreY);
    // The file gives the origin only an offset, so its `at` comes from the hazard, while the
    // destination states 0.51 itself.
    EXPECT_FLOAT_EQ(log.origin.at, 0.5f) << "a hazard's own places default to its `at`";
    EXPECT_EQ(log.origin.offset, (Vector3{-6, 0, 0}));
    EXPECT_FLOAT_EQ(log.destination.at, 0.51f);
    EXPECT_FLOAT_EQ(log.travelDurration, 1.5f);
    EXPECT_TRUE(log.usesPreceder);
    EXPECT_FLOAT_EQ(log.preceder.at, 0.45f);
    EXPECT_FLOAT_EQ(log.starterRange, 12);
    EXPECT_FALSE(log.precederCameraLook);
    // No member of the file says this directly; the presence of the fartTrigger block sets it.
    EXPECT_TRUE(log.isActiveGesture) << "a fart trigger makes an active-gesture hazard";
    EXPECT_FLOAT_EQ(log.fartTrigger.at, 0.4f);

    ASSERT_EQ(course.bushes.size(), 1u);
    // Entries without a name get their kind and their place in the array, counted from 1.
    EXPECT_EQ(course.bushes[0].name, "Bush 1");
    EXPECT_FLOAT_EQ(course.bushes[0].size, 2);

    ASSERT_EQ(course.rings.size(), 2u);
    EXPECT_EQ(course.rings[0].name, "Ring 1");
    EXPECT_EQ(course.rings[0].direction, SwipeDir::Omni);
    EXPECT_TRUE(course.rings[0].tutorialQuicktime);
    EXPECT_EQ(course.rings[1].direction, SwipeDir::Left);
    EXPECT_TRUE(course.rings[1].isTrick);

    ASSERT_EQ(course.triggers.size(), 4u);
    EXPECT_EQ(course.triggers[0].name, "Sound Trigger 1");
    // A sound trigger plays unless its action says "stop".
    EXPECT_FALSE(course.triggers[0].stopSound);
    // The default box, as this entry gives no size.
    EXPECT_EQ(course.triggers[0].size, (Vector3{24, 24, 4}));
    EXPECT_TRUE(course.triggers[1].stopSound);
    EXPECT_EQ(course.triggers[2].type, TriggerSetup::Type::Storm);
    EXPECT_FLOAT_EQ(course.triggers[2].stormTarget, 0.8f);
    EXPECT_EQ(course.triggers[3].type, TriggerSetup::Type::Finish);
}

TEST(HazardCourse, EachProblemNamesItsPath) {
    testkit::TestWorld world;
    struct Case {
        const char* name;
        // Breaks one thing in an otherwise valid course, so the message can only be about that.
        std::function<void(json&)> spoil;
        const char* message;
    };
    // The messages begin at the colon after the file's name and are searched for within the whole
    // error. They fix the path, with array indexes counted from 0, and the wording. A few limits
    // show as well: `at` may run from 0 to 1, but a danger zone or a travel time of 0 is refused,
    // and a member known to one trigger type is refused in another.
    const Case cases[] = {
        {"no place", [](json& d) { d["hazards"][0].erase("at"); }, ": hazards[0].at: missing"},
        {"off the course", [](json& d) { d["rings"][0]["at"] = 1.5; }, ": rings[0].at: 1.5 is out of range (from 0 to 1)"},
        {"empty name", [](json& d) { d["hazards"][0]["name"] = ""; }, ": hazards[0].name: must not be empty"},
        {"unknown prop", [](json& d) { d["hazards"][1]["prop"] = "rock"; },
         ": hazards[1].prop: \"rock\" is not one of \"boulder\", \"log\", \"none\""},
        {"no danger zone", [](json& d) { d["hazards"][0]["dangerZoneSize"] = 0; }, ": hazards[0].dangerZoneSize: 0 is out of range"},
        {"move without destination", [](json& d) { d["hazards"][1]["move"].erase("destination"); },
         ": hazards[1].move.destination: missing"},
        {"unknown move member", [](json& d) { d["hazards"][1]["move"]["speed"] = 2; }, ": hazards[1].move.speed: unknown member"},
        {"bad sub-place", [](json& d) { d["hazards"][1]["fartTrigger"]["offset"] = {0, 1}; },
         ": hazards[1].fartTrigger.offset: expected an array of 3 numbers"},
        {"no travel time", [](json& d) { d["hazards"][1]["move"]["travelDurration"] = 0; },
         ": hazards[1].move.travelDurration: 0 is out of range"},
        {"ring direction", [](json& d) { d["rings"][1]["direction"] = "up"; },
         ": rings[1].direction: \"up\" is not one of \"omni\", \"left\", \"right\""},
        {"bushes not an array", [](json& d) { d["bushes"] = json::object(); }, ": bushes: expected an array, found an object"},
        {"trigger without type", [](json& d) { d["triggers"][0].erase("type"); }, ": triggers[0].type: missing"},
        {"another kind's member", [](json& d) { d["triggers"][0]["stormTarget"] = 1; },
         ": triggers[0].stormTarget: not a member of a \"sound\" trigger"},
        {"sound without group", [](json& d) { d["triggers"][1].erase("soundGroup"); }, ": triggers[1].soundGroup: missing"},
        {"empty group", [](json& d) { d["triggers"][1]["soundGroup"] = ""; }, ": triggers[1].soundGroup: must not be empty"},
        {"flat box", [](json& d) { d["triggers"][3]["size"] = {10, 0, 2}; }, ": triggers[3].size: every side must be above 0"},
        {"storm target", [](json& d) { d["triggers"][2]["stormTarget"] = 2; }, ": triggers[2].stormTarget: 2 is out of range"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that earlier damage does not carry over.
        json doc = Course();
        c.spoil(doc);
        CourseFile course;
        std::string error;
        EXPECT_FALSE(Parse(doc, course, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

// The chase of Course() with its obstacles built.
struct BuiltCourse {
    // Members are built in this order, and each needs the one before: the chase is made from the
    // parsed course, and `player` refers to an object of the chase. The constructor's body comes
    // last, as the obstacles are placed along the chase's spline.
    CourseFile course = Read();
    chasetest::ChaseFixture chase{{}, course};
    ChaserPlayer& player = chase.player();

    BuiltCourse() { content::chase::BuildCourseObstacles(course, *chase.chase().spline); }
    // Static because it runs before the other members exist. It uses EXPECT_TRUE since gtest's
    // ASSERT macros work only in functions that return void.
    static CourseFile Read() {
        CourseFile course;
        std::string error;
        EXPECT_TRUE(Parse(Course(), course, error)) << error;
        return course;
    }
    // Splits at the first slash: the part before it names a root object, and the rest is looked up
    // below that root. "Hazards/Boulder" finds the root Hazards and then its child Boulder. A path
    // therefore needs at least one slash.
    static GameObject& Object(const std::string& path) {
        const auto slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        EXPECT_TRUE(root) << path;
        engine::Transform* found = root->transform().Find(path.substr(slash + 1));
        EXPECT_TRUE(found) << path;
        return found->gameObject();
    }
};

TEST(HazardCourse, HazardsAreBuiltAtTheirPlacesAndShareTheChasesAssets) {
    testkit::TestWorld world;
    BuiltCourse built;
    auto* boulder = built.Object("Hazards/Boulder").GetComponent<HazardSystem>();
    ASSERT_TRUE(boulder);
    EXPECT_TRUE(boulder->GetComponent<HazardPositionRef>());
    // 0.05 of 1000 units is z = 50.
    ExpectNear(boulder->_dangerZoneTransform->position(), {0, 20, 50}, "the boulder's zone");
    EXPECT_TRUE(built.Object("Hazards/Boulder/DangerZone/Boulder").GetComponent<engine::SphereCollider>());
    // These compare pointers, not values: a hazard writes its stun where the player reads it, so
    // equal but separate assets would not do.
    EXPECT_EQ(boulder->_stunDurrationSOF, built.player._stunDurration);
    EXPECT_EQ(boulder->_stunImmunity, built.player._stunImmunity);
    EXPECT_EQ(boulder->_tunnelZoneData, built.player._boostDataSO);
    EXPECT_EQ(boulder->_levelSpline.get(), built.chase.chase().spline.get());

    auto* log = built.Object("Hazards/Swinging Log").GetComponent<HazardSystem>();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->_shouldMove && log->_pingPong && log->_ignoreY && log->_usesPreceder && log->_isActiveGesture);
    EXPECT_FLOAT_EQ(log->_dangerZoneSize, 4);
    EXPECT_FLOAT_EQ(log->_travelDurration, 1.5f);
    EXPECT_FLOAT_EQ(log->_starterRange, 12);
    EXPECT_FLOAT_EQ(log->_precederCamDurration, 2);
    EXPECT_FALSE(log->_precederCamTarget) << "cameraLook false";
    // A place with its own offset does not add the hazard's: the log's 2 units of height are
    // missing here, and y stays at the course's 20.
    ExpectNear(log->_originTransform->position(), {-6, 20, 500}, "origin");
    ExpectNear(log->_destinationTransform->position(), {6, 20, 510}, "destination");
    ExpectNear(log->_dangerZoneTransform->position(), {-6, 20, 500}, "a moving zone starts at its origin");
    // The preceder gives no offset, so it takes over the hazard's (0, 2, 0), which makes y = 22.
    // The fart trigger states (0, 1, 0) and ends up at 21.
    ExpectNear(log->_precederTransform->position(), {0, 22, 450}, "the preceder keeps the hazard's offset");
    ExpectNear(log->_fartTriggerTransform->position(), {0, 21, 400}, "fart trigger");
    EXPECT_TRUE(built.Object("Hazards/Swinging Log/DangerZone/Log").GetComponent<engine::Collider>());

    // The hazards register their stretches only once the world runs, so the zones are asked after
    // a frame.
    world.Frames(1);
    SOTunnelZones& zones = *built.player._boostDataSO;
    EXPECT_FALSE(zones.NotInHazardDangerZone(0.5f)) << "the active-gesture hazard claims its stretch";
    EXPECT_TRUE(zones.NotInHazardDangerZone(0.05f)) << "the plain one does not";
}

TEST(HazardCourse, ALevelStartsFreeOfTheStretchesTheLastLevelLeft) {
    testkit::TestWorld world;
    // Created before the course under the name the chase looks up, so both share one asset, as a
    // later assertion confirms. That is how a stretch from an earlier level can get into this one.
    auto* zones = world.world().assets().Create<SOTunnelZones>("ChaseTunnelZones");
    {
        auto* old = world.Make<HazardSystem>("Last Level's Hazard");
        zones->AddDangerZone(old, 0.7f, 0.8f);
        engine::Destroy(&old->gameObject());
        // Completes the destruction. The stretch from 0.7 to 0.8 stays in the asset, and 0.75 is
        // still blocked.
        world.Frames(1);
    }
    ASSERT_FALSE(zones->NotInHazardDangerZone(0.75f)) << "a removed stretch blocks until the next registration";
    BuiltCourse built;
    ASSERT_EQ(built.player._boostDataSO, zones);
    // The log's hazard registers in this frame, and with that the leftover stretch has to go.
    // Checking 0.5 as well shows that the cleaning spares the new entry.
    world.Frames(1);
    EXPECT_TRUE(zones->NotInHazardDangerZone(0.75f));
    EXPECT_FALSE(zones->NotInHazardDangerZone(0.5f)) << "this level's own hazard claims its stretch";
}

TEST(HazardCourse, RingsBushesAndTriggersAreBuiltReadyToFire) {
    testkit::TestWorld world;
    BuiltCourse built;
    world.Frames(1);

    GameObject& omni = built.Object("Rings/Ring 1");
    auto* omniRing = omni.GetComponent<SmokeBoostRing>();
    ASSERT_TRUE(omniRing);
    EXPECT_TRUE(omni.GetComponent<engine::SphereCollider>()->isTrigger);
    // A ring for any direction shows its marker and hides the arrow; a ring with a side does the
    // opposite.
    EXPECT_TRUE(built.Object("Rings/Ring 1/Marker").activeSelf());
    EXPECT_FALSE(built.Object("Rings/Ring 1/Arrow").activeSelf());
    ExpectNear(omni.transform().position(), {0, 20, 200}, "ring");

    GameObject& left = built.Object("Rings/Left Trick");
    auto* leftRing = left.GetComponent<SmokeBoostRing>();
    EXPECT_TRUE(leftRing->isTrick);
    EXPECT_FALSE(leftRing->tutorialQuicktime);
    EXPECT_EQ(leftRing->direction, SwipeDir::Left);
    EXPECT_TRUE(built.Object("Rings/Left Trick/Arrow").activeSelf());
    EXPECT_FALSE(built.Object("Rings/Left Trick/Marker").activeSelf());
    // The scale of 1.5 applies to all three axes, and the sign of x alone does the mirroring.
    ExpectNear(left.transform().localScale, {-1.5f, 1.5f, 1.5f}, "a left ring is the right one mirrored");

    GameObject& bush = built.Object("Bushes/Bush 1");
    EXPECT_TRUE(bush.GetComponent<SimplePassiveHazard>());
    EXPECT_TRUE(bush.GetComponent<engine::SphereCollider>()->isTrigger);
    // The offset of -1 lowers the bush from 20 to 19.
    ExpectNear(bush.transform().position(), {0, 19, 100}, "bush");

    auto* play = built.Object("Triggers/Sound Trigger 1").GetComponent<PlaySFXTrigger>();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->soundGroupName, "Rain");
    EXPECT_EQ(play->action, PlaySFXTrigger::ActionType::Play);
    GameObject& stop = built.Object("Triggers/Sound Trigger 2");
    // The second sound trigger says "stop" and brings its own box size, so both must come through
    // from the file.
    EXPECT_EQ(stop.GetComponent<PlaySFXTrigger>()->action, PlaySFXTrigger::ActionType::Stop);
    EXPECT_EQ(stop.GetComponent<engine::BoxCollider>()->size, (Vector3{40, 40, 6}));
    GameObject& finish = built.Object("Triggers/Finish Line");
    EXPECT_TRUE(finish.GetComponent<LevelFinish>());
    EXPECT_TRUE(finish.GetComponent<engine::BoxCollider>()->isTrigger);
    ExpectNear(finish.transform().position(), {0, 20, 980}, "finish");
    EXPECT_FALSE(GameObject::Find("Storm Trigger 3")) << "storm triggers are built with the storm, not with the obstacles";
}

TEST(HazardCourse, FlyingIntoACourseHazardStunsAndSlowsThePlayer) {
    std::vector<float> distances;  // the player's spline distance each frame
    testkit::TestWorld world;
    BuiltCourse built;
    // The test world's analytics service is the in-memory sink, which lets the test count events
    // and read their parameters.
    auto& analytics = *world.world().Service<engine::Analytics>().As<engine::MemoryAnalyticsSink>();
    SOFloat& stun = *built.player._stunDurration;
    int hitFrame = -1;
    // Runs up to 12 s at 60 frames a second and stops in the first frame with a stun time above 0.
    // The distance of that frame is already stored, so distances.back() is the place of the hit.
    for (int frame = 0; frame < 60 * 12 && hitFrame < 0; ++frame) {
        world.Frames(1);
        distances.push_back(built.player.splineRig->splineDist);
        if (stun._float > 0) hitFrame = frame;
    }
    // The comparison below reads the entry 60 frames before the hit, so an earlier hit would leave
    // nothing to compare with. Without a hit the value is still -1 and the test ends here.
    ASSERT_GE(hitFrame, 60) << "the boulder is 50 units down the course";
    ASSERT_EQ(analytics.Count("HazardFailed"), 1);
    EXPECT_EQ(analytics.Last("HazardFailed")->params,
              engine::AnalyticsParams({{"HazardId", std::string("Untitled Boulder")}}));
    EXPECT_NEAR(distances.back(), 50 - 3, 1) << "hit as it came within the danger zone's 3 units";

    world.Seconds(1);
    const float stunnedSecond = built.player.splineRig->splineDist - distances.back();
    // The 60 frames before the hit cover the same length of time as the second flown since, so the
    // two distances compare as speeds.
    const float freeSecond = distances.back() - distances[hitFrame - 60];
    EXPECT_LT(stunnedSecond, 0.6f * freeSecond) << "stunned for the boulder's 1.5 s";
    // 1.6 s after the hit, just past the boulder's 1.5 s.
    world.Seconds(0.6);
    EXPECT_LE(stun._float, 0) << "the stun time has run out";

    // Further on the bush stuns for half a second, once.
    ASSERT_TRUE(GameObject::Find("Bush 1"));
    auto* bush = GameObject::Find("Bush 1")->GetComponent<SimplePassiveHazard>();
    float peak = 0;
    // The bush lies at z = 100. Stopping in the frame that triggers it matters, because the stun
    // time is read right after the loop and starts to run down from there.
    for (int frame = 0; frame < 60 * 10 && !bush->triggered; ++frame) world.Frames(1);
    ASSERT_TRUE(bush->triggered);
    peak = stun._float;
    EXPECT_GT(peak, 0.4f);
    // The lower bound leaves room for a little of the half second to be used up already; the upper
    // one rules out anything added on top.
    EXPECT_LE(peak, 0.5f);
    EXPECT_EQ(analytics.Count("HazardFailed"), 1) << "a bush is no hazard failure";
}

}  // namespace

namespace {

// One chased bird on the rail ahead of the player and one active-gesture hazard, "Gate", at z = 400:
// the bird passes the fart trigger at z = 360 and its trick tunnel runs on to the gate's stretch.
json TrickCourse() {
    // The rail is 2000 units long here, so 0.2 is z = 400 and 0.18 is z = 360. A lane width and a
    // noise amount of 0 keep the bird from straying off the line on which the trigger sits.
    return json::parse(R"({
      "course": {"points": [[0, 20, 0], [0, 20, 500], [0, 20, 1000], [0, 20, 1500], [0, 20, 2000]]},
      "splineSpeed": 10,
      "player": {"globalSpeedTrickBoostDurration": 1.5},
      "chasedBirds": [{"kind": "Swallow", "spawn": {"birdCount": 0, "delay": 0, "offset": [0, 0, 12]},
                       "laneWidth": 0, "noiseAmount": 0, "maxFartDurration": 10, "fartRadius": 2}],
      "hazards": [{"name": "Gate", "at": 0.2, "dangerZoneSize": 3, "stunDurration": 1, "fartTrigger": {"at": 0.18}}]
    })");
}

// Flies the course until the player has passed the gate; with `trick` it swipes as soon as it is in
// the roll zone of a trick tunnel, as a player would.
void FlyTheGate(testkit::TestWorld& world, bool trick) {
    // The course names the bird's kind "Swallow", so data under that name is put in place before
    // the chase is built.
    world.world().assets().Create<BirdData>("Swallow");
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(TrickCourse(), course, error)) << error;
    chasetest::ChaseFixture chase({}, course);
    content::chase::BuildCourseObstacles(course, *chase.chase().spline);
    ChaserPlayer& player = chase.player();
    bool swiped = false;
    // Ends 20 units behind the gate, or after a minute of game time so that a stuck player cannot
    // hang the test.
    for (int frame = 0; frame < 60 * 60 && player.transform().position().z < 420; ++frame) {
        world.Frames(1);
        // The roll zone alone is not enough, as an ordinary tunnel has one too; `_isTrick` picks
        // out the trick tunnel. One swipe is made per flight.
        if (trick && !swiped && player.isInRollZone && player._boostDataSO->_isTrick) {
            player.OnSwipeRight();
            swiped = true;
        }
    }
    // Both callers expect a count of 0 for one event, which would prove nothing if the player had
    // never reached the gate. A failed assertion leaves only this function, so the caller's own
    // checks still run.
    ASSERT_GE(player.transform().position().z, 420) << "the player got past the gate";
    // Makes sure that the flight with a trick really had its chance to swipe.
    EXPECT_EQ(swiped, trick);
}

TEST(HazardCourse, TrickingThroughAnActiveGestureHazardsTunnelPassesItUnharmed) {
    testkit::TestWorld world;
    // Taken from the world, which outlives the chase: that one ends with FlyTheGate, while the
    // recorded events are read afterwards.
    auto& analytics = *world.world().Service<engine::Analytics>().As<engine::MemoryAnalyticsSink>();
    FlyTheGate(world, true);
    EXPECT_EQ(analytics.Count("HazardSuccess"), 1);
    // Passing on a trick counts as a success and must not be logged as a failure too.
    EXPECT_EQ(analytics.Count("HazardFailed"), 0);
}

TEST(HazardCourse, FlyingThroughAnActiveGestureHazardWithoutATrickFails) {
    testkit::TestWorld world;
    auto& analytics = *world.world().Service<engine::Analytics>().As<engine::MemoryAnalyticsSink>();
    FlyTheGate(world, false);
    EXPECT_EQ(analytics.Count("HazardSuccess"), 0);
    // One event for the whole pass, although the player spends many frames inside the danger zone.
    ASSERT_EQ(analytics.Count("HazardFailed"), 1);
    EXPECT_EQ(analytics.Last("HazardFailed")->params,
              engine::AnalyticsParams({{"HazardId", std::string("Untitled Gate")}}));
}

}  // namespace

/*
 * Checks how ParseCourseFile turns JSON text into a CourseFile, or refuses it with a message. Most
 * tests take one valid document, change a copy, dump it to text and send it through the fixture's
 * Parse; text that is broken or too deep is built by string replacement instead, and the last test
 * reads a course from the assets. Bird kinds are looked up in the world's assets, so those must
 * exist before a parse runs. An error starts with the path the caller gave, then the member path
 * and the reason, and a refused load must leave the output untouched.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "content/chase/course_file.h"
#include "levels/bird_data.h"
#include "platform/core/files.h"
#include "platform/core/world.h"
#include "support/test_world.h"

namespace {

using content::chase::CourseFile;
using content::chase::ParseCourseFile;
using json = nlohmann::json;

// Members left out here, such as draftingSpeed and the camera priority, are what the default
// checks rely on, so adding them changes those tests. It holds exactly four points, the least the
// parser accepts, which is why erasing one is enough for the "three points" case.
json ValidCourse() {
    return json::parse(R"({
      "course": {"points": [[0, 20, 0], [5, 21, 100], [0, 22, 200], [-5, 21, 300]]},
      "splineSpeed": 12,
      "player": {"kind": "Swallow", "localPosition": [0.5, 0, 0], "width": 2.5},
      "sharedAssets": {"tunnelZones": "Zones"},
      "camera": {"gameplay": {"fieldOfView": 70, "damping": [0.5, 0.5, 0.5], "aimDamping": [0.2, 0.3]}},
      "flockFormation": {"scale": 0.75, "slots": [[1, 0, -1], [-1, 0, -1]]},
      "chasedBirds": [{"kind": "Robin", "spawn": {"birdCount": 0}}, {"kind": "Swallow"}],
      "rings": [{"at": 0.2}],
      "tutorial": null,
      "terrain": {"style": "forest"}
    })");
}

// The parser refuses a kind it cannot find, so both kinds named in ValidCourse need an asset. They
// are created without flight traits, and the case of an override against the kind counts on that:
// Robin's lane change times start at 0.
struct CourseFileTest : ::testing::Test {
    testkit::TestWorld world;
    void SetUp() override {
        for (const char* kind : {"Robin", "Swallow"}) world.world().assets().Create<BirdData>(kind);
    }
    bool Parse(const json& doc, CourseFile& out, std::string& error) {
        return ParseCourseFile(doc.dump(), "assets/levels/Test.json", out, error);
    }
};

TEST_F(CourseFileTest, AValidFileGivesEveryValueAndKeepsTheReservedSections) {
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(ValidCourse(), course, error)) << error;
    ASSERT_EQ(course.points.size(), 4u);
    EXPECT_FLOAT_EQ(course.points[1].x, 5);
    EXPECT_FLOAT_EQ(course.splineSpeed, 12);
    EXPECT_EQ(course.player.kind, "Swallow");
    EXPECT_FLOAT_EQ(course.player.width, 2.5f);
    EXPECT_FLOAT_EQ(course.player.localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(course.player.draftingSpeed, 1.5f) << "absent members keep the component's default";
    EXPECT_EQ(course.shared.tunnelZones, "Zones");
    // The sharedAssets section is present but gives only tunnelZones, so defaults have to be
    // filled in member by member, not section by section.
    EXPECT_EQ(course.shared.stunTime, "ChaseStunTime");
    EXPECT_FLOAT_EQ(course.camera.gameplay.fieldOfView, 70);
    // In the file aimDamping is a pair; its second number, 0.3, lands in the vertical field.
    EXPECT_FLOAT_EQ(course.camera.gameplay.aimVerticalDamping, 0.3f);
    EXPECT_EQ(course.camera.gameplay.priority, 10);
    EXPECT_FLOAT_EQ(course.formation.scale, 0.75f);
    ASSERT_EQ(course.chasedBirds.size(), 2u);
    // Bird entries are kept as JSON next to the parsed chasedBirdSetups, so nested members such as
    // spawn survive the load.
    EXPECT_EQ(course.chasedBirds[0]["spawn"]["birdCount"], 0);
    EXPECT_EQ(course.rings.size(), 1u);
    EXPECT_EQ(course.terrain["style"], "forest");
}

TEST_F(CourseFileTest, EachProblemStopsTheLoadWithTheFilePathAndReason) {
    struct Case {
        const char* name;
        // Edits a fresh valid document in place. It should introduce one problem, because the test
        // looks for one message in the error.
        std::function<void(json&)> spoil;
        // Searched for as a substring. The leading colon and space tie the member path to its
        // start, so ": width" would not match an error about player.width.
        const char* message;
    };
    // The less obvious rows: minChangeLaneTime 9 is given alone, so the maximum comes from the
    // Robin kind as 0, and 9 > 0 is reported on the maximum. A float ends near 3.4e38, so 1e39
    // does not fit; 3e38 and -3e38 both fit, but the distance between them, 6e38, does not. The
    // priority of 18446744073709551615 is the largest unsigned 64-bit value, which a careless cast
    // to int would turn into -1.
    const Case cases[] = {
        {"unknown member", [](json& d) { d["speed"] = 3; }, "assets/levels/Test.json: speed: unknown member"},
        {"unknown nested member", [](json& d) { d["player"]["widht"] = 3; }, ": player.widht: unknown member"},
        {"unknown camera member", [](json& d) { d["camera"]["gameplay"]["fov"] = 3; },
         ": camera.gameplay.fov: unknown member"},
        {"wrong type", [](json& d) { d["splineSpeed"] = "fast"; }, ": splineSpeed: expected a number, found a string"},
        {"wrong bool", [](json& d) { d["useCameraClip"] = 1; }, ": useCameraClip: expected a boolean, found a number"},
        {"whole number", [](json& d) { d["camera"]["intro"] = {{"priority", 1.5}}; },
         ": camera.intro.priority: expected a whole number"},
        {"out of range", [](json& d) { d["player"]["width"] = -1; }, ": player.width: -1 is out of range"},
        {"field of view", [](json& d) { d["camera"]["gameplay"]["fieldOfView"] = 200; },
         ": camera.gameplay.fieldOfView: 200 is out of range (from 1 to 179)"},
        {"negative damping", [](json& d) { d["camera"]["gameplay"]["damping"] = {1, -1, 1}; },
         ": camera.gameplay.damping: damping times must not be negative"},
        {"missing speed", [](json& d) { d.erase("splineSpeed"); }, ": splineSpeed: missing"},
        {"no speed", [](json& d) { d["splineSpeed"] = 0; }, ": splineSpeed: must be above 0"},
        {"unknown sound group", [](json& d) { d["triggers"] = {{{"type", "sound"}, {"at", 0.5}, {"soundGroup", "Gong"}}}; },
         ": triggers[0].soundGroup: no sound group \"Gong\""},
        {"unknown terrain style", [](json& d) { d["terrain"]["style"] = "desert"; }, ": terrain.style: no terrain style \"desert\""},
        {"an override against the kind", [](json& d) { d["chasedBirds"][0]["minChangeLaneTime"] = 9; },
         ": chasedBirds[0].maxChangeLaneTime: must not be below minChangeLaneTime"},
        {"missing course", [](json& d) { d.erase("course"); }, ": course: missing"},
        {"three points", [](json& d) { d["course"]["points"].erase(3); },
         ": course.points: a course needs at least 4 points, found 3"},
        {"bad point", [](json& d) { d["course"]["points"][1] = {1, 2}; },
         ": course.points[1]: expected an array of 3 numbers"},
        {"no length", [](json& d) { d["course"]["points"] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}; },
         ": course.points: the points do not make a course"},
        {"unknown bird kind", [](json& d) { d["chasedBirds"][1]["kind"] = "Dodo"; },
         ": chasedBirds[1].kind: no bird kind \"Dodo\""},
        {"bird without kind", [](json& d) { d["chasedBirds"][0].erase("kind"); }, ": chasedBirds[0].kind: missing"},
        {"unknown player kind", [](json& d) { d["player"]["kind"] = "Dodo"; }, ": player.kind: no bird kind \"Dodo\""},
        {"reserved not an array", [](json& d) { d["rings"] = json::object(); },
         ": rings: expected an array, found an object"},
        {"tutorial shape", [](json& d) { d["tutorial"] = 5; }, ": tutorial: expected an object or null"},
        {"empty asset name", [](json& d) { d["sharedAssets"]["stunTime"] = ""; },
         ": sharedAssets.stunTime: must not be empty"},
        {"slot", [](json& d) { d["flockFormation"]["slots"][0] = "left"; },
         ": flockFormation.slots[0]: expected an array of 3 numbers"},
        // Numbers a float or an int cannot hold are refused, never wrapped or turned infinite.
        {"priority beyond 64 bits", [](json& d) { d["camera"]["gameplay"]["priority"] = 18446744073709551615ull; },
         ": camera.gameplay.priority: 18446744073709551615 is out of range (from -1000 to 1000)"},
        {"point beyond a float", [](json& d) { d["course"]["points"][1] = {1e39, 0, 0}; },
         ": course.points[1]: 1e+39 is out of range (beyond a float)"},
        {"span beyond a float", [](json& d) { d["course"]["points"] = {{0, 0, 0}, {3e38, 0, 0}, {-3e38, 0, 0}, {0, 0, 0}}; },
         ": course.points: the points are too far apart"},
        {"aim damping beyond a float", [](json& d) { d["camera"]["gameplay"]["aimDamping"] = {1e39, 0.5}; },
         ": camera.gameplay.aimDamping: damping times are out of range"},
        {"lane change beyond a float", [](json& d) { d["chasedBirds"][0]["laneChangeRange"] = {1e39, 2e39}; },
         ": chasedBirds[0].laneChangeRange: expected [min, max]"},
    };
    for (const Case& c : cases) {
        json doc = ValidCourse();
        c.spoil(doc);
        CourseFile course;
        // A marker no file can produce, since the parser requires a speed above 0. If it is gone
        // after the parse, the output was written before the whole document had been checked.
        course.splineSpeed = -7;
        std::string error;
        EXPECT_FALSE(Parse(doc, course, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(error.rfind("assets/levels/Test.json: ", 0), 0u) << c.name;
        EXPECT_FLOAT_EQ(course.splineSpeed, -7) << "a failed load leaves the output alone: " << c.name;
    }
}

// A chased bird flies as its kind does; the entry overrides exactly the members it gives.
TEST_F(CourseFileTest, ABirdTakesItsKindsFlightAndTheEntryOverridesOnlyWhatItSays) {
    // The kind is changed in the assets before any parse, because the parser merges these values
    // into chasedBirdSetups while loading. Swallow is left as created, to serve the row about
    // defaults.
    BirdData* robin = world.world().assets().Find<BirdData>("Robin");
    robin->flight = {.laneWidth = 1.5f, .panSpeed = 2.5f, .minChangeLaneTime = 1, .maxChangeLaneTime = 2,
                     .maxFartDurration = 3, .fartRadius = 1.25f, .speedBoostSpeed = 8, .noiseAmount = 0.2f};
    struct Case {
        const char* name;
        json entry;
        // Expected values after the merge; tunnelLength is compared with maxFartDurration and
        // tunnelRadius with fartRadius.
        float laneWidth, panSpeed, minChange, maxChange, tunnelLength, tunnelRadius, boost, noise;
    };
    // In "one override" panSpeed 4 replaces Robin's 2.5 and the other seven values stay. The zero
    // row shows that the parser must ask whether a member is present, not whether it is non-zero:
    // laneWidth 0 has to beat Robin's 1.5.
    const Case cases[] = {
        {"all from the kind", {{"kind", "Robin"}}, 1.5f, 2.5f, 1, 2, 3, 1.25f, 8, 0.2f},
        {"one override", {{"kind", "Robin"}, {"panSpeed", 4}}, 1.5f, 4, 1, 2, 3, 1.25f, 8, 0.2f},
        {"a zero is an override too", {{"kind", "Robin"}, {"laneWidth", 0}, {"noiseAmount", 0}}, 0, 2.5f, 1, 2, 3, 1.25f, 8, 0},
        {"tunnel and lane times", {{"kind", "Robin"}, {"maxFartDurration", 5}, {"fartRadius", 2}, {"maxChangeLaneTime", 6}},
         1.5f, 2.5f, 1, 6, 5, 2, 8, 0.2f},
        {"a kind without traits has the defaults", {{"kind", "Swallow"}}, 0, 0, 0, 0, 0, 0, 7, 0.1f},
    };
    for (const Case& c : cases) {
        json doc = ValidCourse();
        // Replaces both birds of the valid course, so index 0 below is the entry under test.
        doc["chasedBirds"] = json::array({c.entry});
        CourseFile course;
        std::string error;
        // Fatal, because a refused course has no setup to read and at(0) would throw.
        ASSERT_TRUE(Parse(doc, course, error)) << c.name << ": " << error;
        const auto& b = course.chasedBirdSetups.at(0);
        EXPECT_FLOAT_EQ(b.laneWidth, c.laneWidth) << c.name;
        EXPECT_FLOAT_EQ(b.panSpeed, c.panSpeed) << c.name;
        EXPECT_FLOAT_EQ(b.minChangeLaneTime, c.minChange) << c.name;
        EXPECT_FLOAT_EQ(b.maxChangeLaneTime, c.maxChange) << c.name;
        EXPECT_FLOAT_EQ(b.maxFartDurration, c.tunnelLength) << c.name;
        EXPECT_FLOAT_EQ(b.fartRadius, c.tunnelRadius) << c.name;
        EXPECT_FLOAT_EQ(b.speedBoostSpeed, c.boost) << c.name;
        EXPECT_FLOAT_EQ(b.noiseAmount, c.noise) << c.name;
    }
}

TEST_F(CourseFileTest, JsonThatCannotBeReadSafelyIsReportedAtTheRoot) {
    // A dump without indentation puts no space after the colons; the searches below depend on that
    // exact text.
    const std::string valid = ValidCourse().dump();
    std::string overflow = valid;
    // 16 is the length of the replaced text, quotes included. 1e400 is valid JSON grammar but lies
    // beyond a double, which ends near 1.8e308, so the JSON library itself reports the overflow.
    overflow.replace(overflow.find("\"splineSpeed\":12"), 16, "\"splineSpeed\":1e400");
    // Nesting this deep overflows the stack when the kept section is copied.
    std::string deep = valid;
    // 15 is the length of "tutorial":null with its quotes. The 200000 arrays are balanced, so the
    // text is well-formed and only the depth limit can refuse it.
    deep.replace(deep.find("\"tutorial\":null"), 15, "\"tutorial\":{\"steps\":" + std::string(200000, '[') + std::string(200000, ']') + "}");
    const std::pair<std::string, const char*> cases[] = {
        {"{\"course\": [", ": (root): not valid JSON"},
        {overflow, ": (root): not valid JSON ([json.exception.out_of_range.406] number overflow parsing '1e400')"},
        {deep, ": (root): nested deeper than 100 levels"},
    };
    for (const auto& [text, message] : cases) {
        CourseFile course;
        std::string error;
        EXPECT_FALSE(ParseCourseFile(text, "assets/levels/Test.json", course, error)) << message;
        // Only the beginning is compared, which lets the first case pass whatever detail follows
        // "not valid JSON".
        EXPECT_EQ(error.rfind(std::string("assets/levels/Test.json") + message, 0), 0u) << error;
    }
}

TEST_F(CourseFileTest, TheShippedTestCourseIsValidAndAboutSixHundredMetresLong) {
    std::string why;
    auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/TestCourse.json"), &why);
    ASSERT_TRUE(text) << why;
    CourseFile course;
    std::string error;
    ASSERT_TRUE(ParseCourseFile(*text, "assets/levels/TestCourse.json", course, error)) << error;
    float length = 0;
    // Adds the straight legs between neighbouring points, starting at 1 because each step looks
    // back to i - 1. This measures the points, not the spline drawn from them.
    for (size_t i = 1; i < course.points.size(); ++i) length += engine::Vector3::Distance(course.points[i - 1], course.points[i]);
    EXPECT_GT(length, 550);
    EXPECT_LT(length, 650);
}

}  // namespace

// The flock's members of a course file: checkpoints and the celebration ring, read, checked and built.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "chase/chaser_player.h"
#include "chase/flock_celeb_rotator.h"
#include "content/chase/chase_scene.h"
#include "content/chase/course_file.h"
#include "flock/flock_checkpoint.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/spline/spline.h"
#include "support/test_world.h"

namespace {

using content::chase::CourseFile;
using json = nlohmann::json;

// The points run straight along z at height 20 for 300 units, so positions on the course can be
// worked out by hand. The first checkpoint gives only its required members and the second gives
// all of them, which covers both defaults and explicit values.
json Course() {
    return json::parse(R"({
      "course": {"points": [[0, 20, 0], [0, 20, 100], [0, 20, 200], [0, 20, 300]]},
      "splineSpeed": 10,
      "flockFormation": {"slots": [[1, 0, -1]], "ringSpeed": 90, "ringHeight": 2},
      "checkpoints": [
        {"at": 0.25, "requiredBirds": 2},
        {"name": "Last Gate", "at": 0.5, "offset": [1, 2, 0], "requiredBirds": 4, "width": 10, "height": 8}
      ]
    })");
}

// The document goes through text, so the parser sees it just as it would see a file's contents.
bool Parse(const json& doc, CourseFile& out, std::string& error) {
    return content::chase::ParseCourseFile(doc.dump(), "assets/levels/Test.json", out, error);
}

TEST(FlockCourse, CheckpointsAndTheRingAreReadWithTheirDefaults) {
    // The course names no bird kinds, so this world needs no BirdData for the parse to succeed.
    testkit::TestWorld world;
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(Course(), course, error)) << error;
    EXPECT_FLOAT_EQ(course.formation.ringSpeed, 90);
    EXPECT_FLOAT_EQ(course.formation.ringHeight, 2);
    ASSERT_EQ(course.checkpoints.size(), 2u);
    // A checkpoint without a name gets one from its place in the list, counted from 1, so index 0
    // becomes "Checkpoint 1".
    EXPECT_EQ(course.checkpoints[0].name, "Checkpoint 1");
    EXPECT_FLOAT_EQ(course.checkpoints[0].place.at, 0.25f);
    EXPECT_EQ(course.checkpoints[0].requiredBirds, 2);
    EXPECT_FLOAT_EQ(course.checkpoints[0].width, 14);
    EXPECT_FLOAT_EQ(course.checkpoints[0].height, 11);
    EXPECT_EQ(course.checkpoints[1].name, "Last Gate");
    EXPECT_FLOAT_EQ(course.checkpoints[1].place.offset.y, 2);
    EXPECT_FLOAT_EQ(course.checkpoints[1].width, 10);

    // A second, untouched CourseFile is used so that the ring values 90 and 2 from the first parse
    // cannot pass for defaults.
    CourseFile bare;
    json noFlock = Course();
    noFlock.erase("flockFormation");
    noFlock.erase("checkpoints");
    ASSERT_TRUE(Parse(noFlock, bare, error)) << error;
    EXPECT_TRUE(bare.checkpoints.empty());
    // These are the defaults when flockFormation is missing altogether. Together with the empty
    // checkpoint list they show that both members are optional.
    EXPECT_FLOAT_EQ(bare.formation.ringSpeed, 180);
    EXPECT_FLOAT_EQ(bare.formation.ringHeight, 1.5f);
}

TEST(FlockCourse, ProblemsNameTheFileTheFieldAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* message;
    };
    // Each edit spoils one member of an otherwise valid course, so the error can come only from
    // that member. Where a message holds just the member's path, the wording after it is left
    // open.
    const Case cases[] = {
        {"no count", [](json& d) { d["checkpoints"][0].erase("requiredBirds"); }, ": checkpoints[0].requiredBirds: missing"},
        {"fractional count", [](json& d) { d["checkpoints"][1]["requiredBirds"] = 1.5; }, "checkpoints[1].requiredBirds"},
        {"negative count", [](json& d) { d["checkpoints"][0]["requiredBirds"] = -1; }, "checkpoints[0].requiredBirds"},
        {"no place", [](json& d) { d["checkpoints"][0].erase("at"); }, "checkpoints[0].at"},
        {"past the end", [](json& d) { d["checkpoints"][0]["at"] = 1.5; }, "checkpoints[0].at"},
        {"unknown member", [](json& d) { d["checkpoints"][1]["required"] = 3; }, "checkpoints[1].required: unknown member"},
        {"narrow gate", [](json& d) { d["checkpoints"][1]["width"] = 1; }, "checkpoints[1].width"},
        {"empty name", [](json& d) { d["checkpoints"][1]["name"] = ""; }, "checkpoints[1].name: must not be empty"},
        {"not a list", [](json& d) { d["checkpoints"] = json::object(); }, ": checkpoints: "},
        {"flat ring", [](json& d) { d["flockFormation"]["ringHeight"] = 0; }, "flockFormation.ringHeight"},
        {"ring speed text", [](json& d) { d["flockFormation"]["ringSpeed"] = "fast"; }, "flockFormation.ringSpeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so nothing left by one parse can affect the next.
        testkit::TestWorld world;
        json doc = Course();
        c.edit(doc);
        CourseFile course;
        std::string error;
        EXPECT_FALSE(Parse(doc, course, error));
        // The file path must be at the very start, while the member's path may be found anywhere
        // in the text.
        EXPECT_EQ(error.rfind("assets/levels/Test.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(FlockCourse, BuildsTheRingAboveThePlayerAndTheGatesAcrossTheCourse) {
    testkit::TestWorld world;
    CourseFile course;
    std::string error;
    ASSERT_TRUE(Parse(Course(), course, error)) << error;
    engine::GameObject* chase = content::chase::BuildChase(course);
    // The checkpoints are placed along the spline that BuildChase has just made, so the chase has
    // to be built first. The result is dereferenced unchecked, which relies on the chase having a
    // Spline below it.
    content::chase::BuildCheckpoints(course, *chase->GetComponentInChildren<engine::Spline>());
    world.Frames(1);

    auto* player = chase->GetComponentInChildren<ChaserPlayer>();
    auto* ring = player->GetComponentInChildren<FlockCelebRotator>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->_speed, 90);
    // This measures distance alone, so it holds wherever on its circle the ring is. The expected 2
    // is the course's ringHeight.
    EXPECT_NEAR((ring->transform().position() - player->transform().position()).magnitude(), 2, 1e-3f)
        << "it circles the player at the ring's height";

    engine::GameObject* gates = engine::GameObject::Find("Checkpoints");
    ASSERT_NE(gates, nullptr);
    ASSERT_EQ(gates->transform().children().size(), 2u);
    // The gate objects carry the names from the course file, which is how this one is told from
    // its neighbour.
    engine::Transform* last = gates->transform().Find("Last Gate");
    ASSERT_NE(last, nullptr);
    auto* checkpoint = last->gameObject().GetComponent<FlockCheckpoint>();
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->requiredBirds, 4);
    auto* box = last->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // A trigger reports the player's entry without blocking the flight.
    EXPECT_TRUE(box->isTrigger);
    // Halfway along the straight course, moved 1 right and 2 up: the middle of the opening.
    const engine::Vector3 middle = box->bounds().center;
    // The course runs at x 0 and y 20, so the offset [1, 2, 0] gives 1 and 22. Along z, half of
    // 300 is 150.
    EXPECT_NEAR(middle.x, 1, 1e-3f);
    EXPECT_NEAR(middle.y, 22, 1e-3f);
    EXPECT_NEAR(middle.z, 150, 1e-2f);
}

}  // namespace

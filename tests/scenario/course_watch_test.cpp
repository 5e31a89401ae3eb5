// The author's loop: a chase level rebuilt from its course file as it changes; a broken edit keeps
// the running level and shows the problem on screen until the file is good again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chase/chase_sequence.h"
#include "content/course_watch.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "support/fixture_assets.h"
#include "support/game_world.h"

namespace {

const std::string kLevels = std::string(FLOCKCHASE_SCENARIO_DIR) + "/levels/";

// A file that can't be opened gives an empty string, not an error. The edits below would then find
// nothing to replace and throw.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CourseWatch, EditsRebuildTheLevelAndABrokenOneKeepsTheLastGoodLevelWithItsProblemOnScreen) {
    testkit::FixtureAssets assets({{kLevels + "RingCourse.json", R"({"name": "RingCourse", "scene": "RingCourse",
        "type": "Level", "levelIndex": 0, "birds": ["Robin"]})"}});
    const auto file = assets.dir() / "levels" / "RingCourse.json";
    const std::string original = Read(file);
    testkit::GameWorld game;
    ASSERT_TRUE(game.Start("RingCourse"));
    content::CourseWatch watch("RingCourse");
    // Each step runs a frame first and then polls with the unscaled clock, so the watch sees time
    // pass even when the level's own time is slowed or stopped.
    auto poll = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Frames(1);
            watch.Poll(engine::Time::unscaledTimeAsDouble);
        }
    };
    // With no chase loaded this gives -1, which matches none of the expected speeds, so a missing
    // level fails the check and is not dereferenced.
    auto speed = [] { return ChaseSequence::main.get() ? ChaseSequence::main->splineSpeed : -1.f; };
    poll(30);
    EXPECT_FLOAT_EQ(speed(), 10);
    EXPECT_EQ(watch.rebuilds(), 0) << "nothing changed yet";

    // Each edit starts from the original text, not from what is on disk, so edits don't add up:
    // the second one turns 10 into 0 although the file holds 14 by then. The text to replace must
    // occur in the original, since replace throws on a position that was not found. The unnamed
    // stream closes at the end of its statement, so the whole text is written before the next
    // poll.
    auto write = [&](const std::string& from, const std::string& to) {
        std::string text = original;
        text.replace(text.find(from), from.size(), to);
        std::ofstream(file) << text;
    };
    write(R"("splineSpeed": 10)", R"("splineSpeed": 14)");
    poll(40);
    EXPECT_EQ(watch.rebuilds(), 1);
    EXPECT_FLOAT_EQ(speed(), 14) << "the level was not built again from the edit";
    // Kept to compare by address after the broken edit: an equal speed alone would not show that
    // the same chase is still running.
    ChaseSequence* built = ChaseSequence::main.get().get();

    write(R"("splineSpeed": 10)", R"("splineSpeed": 0)");
    poll(40);
    EXPECT_EQ(watch.rebuilds(), 1);
    EXPECT_EQ(watch.error(), "assets/levels/RingCourse.json: splineSpeed: must be above 0");
    EXPECT_EQ(ChaseSequence::main.get().get(), built) << "a broken edit replaced the running level";
    engine::GameObject* overlay = engine::GameObject::Find("CourseWatchError");
    ASSERT_NE(overlay, nullptr) << "the problem is not on screen";
    EXPECT_EQ(overlay->transform().Find("CourseWatchCanvas/CourseWatchCard/CourseWatchText")->GetComponent<engine::Text>()->text,
              watch.error());

    // Going back to the first text is a change like any other. The running level was built with
    // speed 14, so this must raise the count from 1 to 2 and bring the speed back to 10.
    std::ofstream(file) << original;
    poll(40);
    EXPECT_EQ(watch.rebuilds(), 2);
    EXPECT_TRUE(watch.error().empty());
    EXPECT_FLOAT_EQ(speed(), 10);
    EXPECT_EQ(engine::GameObject::Find("CourseWatchError"), nullptr) << "the fixed level still shows the old problem";
}

}  // namespace

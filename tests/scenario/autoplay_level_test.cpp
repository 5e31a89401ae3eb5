// A real level played by the autoplay pilot through the player's inputs, from the scene's start to
// the result saved on disk.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_pilot.h"
#include "levels/save_data.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "platform/core/files.h"
#include "support/game_world.h"

namespace {

// The save file as it is on disk.
ZorlanSaveData SavedRecord(const testkit::GameWorld& game) {
    ZorlanSaveData saved;
    const auto text = engine::Files::ReadAll(game.dataDir() / SaveMan::dataFilename);
    EXPECT_TRUE(text.has_value()) << "no save file";
    std::string error;
    std::vector<std::string> warnings;
    if (text) {
        EXPECT_TRUE(ZorlanSaveData::FromJson(*text, saved, error, warnings)) << error;
    }
    return saved;
}

const ZorlanSaveData::Level* Entry(const ZorlanSaveData& save, const std::string& id) {
    for (const auto& level : save.levels)
        if (level.id == id) return &level;
    return nullptr;
}

TEST(AutoplayScenario, PilotWinsForest1AndTheResultIsSaved) {
    testkit::GameWorld game;
    auto pilot = std::make_shared<app::AutoplayPilot>();
    game.world().SetInputSource(pilot);
    ASSERT_TRUE(game.Start("Forest_1"));

    std::optional<app::ChaseResult> result;
    ASSERT_TRUE(game.RunUntil([&] { return (result = pilot->TakeResult()).has_value(); }, 300))
        << "the pilot never finished the chase";
    game.Frames(2);

    // The level's three birds, all recruited through tricks in their tunnels.
    EXPECT_EQ(result->scene, "Forest_1");
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->birdsMax, 3);
    EXPECT_EQ(result->birds, 3);
    EXPECT_EQ(result->stars, 3);
    // A level lasts one to three minutes.
    EXPECT_GT(result->time, 60);
    EXPECT_LT(result->time, 180);
    EXPECT_EQ(game.analytics().Count("BirdCollected"), 3);
    EXPECT_GE(game.analytics().Count("TunnelSuccess"), 3);
    EXPECT_EQ(game.analytics().Count("HazardFailed"), 0);

    const ZorlanSaveData saved = SavedRecord(game);
    const ZorlanSaveData::Level* entry = Entry(saved, "Forest_1");
    ASSERT_NE(entry, nullptr) << "no entry for Forest_1 in the save file";
    EXPECT_TRUE(entry->completed);
    EXPECT_EQ(entry->rating, result->stars);
    EXPECT_EQ(entry->totalBirdsCollected, result->birds);
    EXPECT_NEAR(entry->timetaken, result->time, 0.05);
    for (int n = 0; n < 3; ++n) {
        const std::string id = "Forest_1_bird_" + std::to_string(n);
        EXPECT_TRUE(saved.flock.HasBird(id)) << id << " missing from the saved flock";
    }
    EXPECT_EQ(result->Line().rfind("RESULT scene=Forest_1 won=1 stars=3 birds=3/3 time=", 0), 0u) << result->Line();
}

}  // namespace

namespace {

// The novice plays with a person's limits, yet a seed replays the same run: the first forest level
// is won, more slowly than the expert wins it.
TEST(AutoplayScenario, TheNoviceWinsForest1AndASeedReplaysItsRun) {
    auto play = [](app::AutoplayPilot::Skill skill, uint64_t seed) {
        testkit::GameWorld game;
        auto pilot = std::make_shared<app::AutoplayPilot>(skill, seed);
        game.world().SetInputSource(pilot);
        EXPECT_TRUE(game.Start("Forest_1"));
        std::optional<app::ChaseResult> result;
        EXPECT_TRUE(game.RunUntil([&] { return (result = pilot->TakeResult()).has_value(); }, 400));
        return result.value_or(app::ChaseResult{});
    };
    const app::ChaseResult novice = play(app::AutoplayPilot::Novice(), 4);
    EXPECT_TRUE(novice.won) << novice.Line();
    EXPECT_EQ(play(app::AutoplayPilot::Novice(), 4).Line(), novice.Line()) << "the same seed played differently";
    EXPECT_NE(play(app::AutoplayPilot::Novice(), 5).Line(), novice.Line()) << "the seed changes nothing";
}

}  // namespace

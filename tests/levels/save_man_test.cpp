/*
 * Checks how the save file is found, read and set aside when the game starts. A test puts its
 * files into the world's data directory first and calls Start afterwards, since starting is what
 * reads the save; it then looks at CurrentSave, the log and the files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/zorlan_singletons.h"
#include "levels/save_man.h"
#include "platform/core/files.h"
#include "support/game_world.h"

namespace {
// The stream is a temporary, so the file is flushed and closed before the function returns.
void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
}  // namespace

TEST(SaveMan, NoFileStartsANewRecordAndTheFirstWriteCreatesIt) {
    testkit::GameWorld g;
    // Starting right in the title avoids the boot's fade load, which would write the save itself
    // and spoil the check below.
    g.Start("___TITLE");
    EXPECT_TRUE(g.log().Contains("Cannot find save file, creating new file..."));
    EXPECT_FALSE(std::filesystem::exists(SaveMan::GetSavePath())) << "a new record is not written at once";
    SaveMan::CurrentSave().GetLevel("Forest_1").rating = 2;
    ZorlanSingletons::main->saveMan->SaveToDisk();
    ASSERT_TRUE(std::filesystem::exists(g.dataDir() / "zorlan.sav"));
    auto text = engine::Files::ReadAll(g.dataDir() / "zorlan.sav");
    EXPECT_NE(text->find("\"rating\": 2"), std::string::npos);
}

TEST(SaveMan, AnExistingFileIsLoaded) {
    testkit::GameWorld g;
    Write(g.dataDir() / "zorlan.sav", R"({"lastLevel": "Canyon_1", "isNew": false})");
    g.Start("___TITLE");
    EXPECT_TRUE(g.log().Contains("Loaded save data from " + (g.dataDir() / "zorlan.sav").string()));
    EXPECT_FALSE(SaveMan::CurrentSave().isNew);
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Canyon_1");
}

TEST(SaveMan, ACorruptFileIsKeptAsideAndANewRecordStarts) {
    testkit::GameWorld g;
    const auto save = g.dataDir() / "zorlan.sav";
    Write(save, "{\"lastLevel\": \"Forest_2\", \"flock\": ");
    // Takes the first free name in advance, so the bad save has to move on to ".corrupt.1".
    Write(g.dataDir() / "zorlan.sav.corrupt", "an older bad file");
    g.Start("___TITLE");
    EXPECT_TRUE(SaveMan::CurrentSave().isNew);
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(*engine::Files::ReadAll(g.dataDir() / "zorlan.sav.corrupt"), "an older bad file") << "never overwritten";
    EXPECT_EQ(*engine::Files::ReadAll(g.dataDir() / "zorlan.sav.corrupt.1"), "{\"lastLevel\": \"Forest_2\", \"flock\": ");
    EXPECT_EQ(g.log().CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(g.log().Contains(save.string()));
    EXPECT_TRUE(g.log().Contains("not valid JSON"));
}

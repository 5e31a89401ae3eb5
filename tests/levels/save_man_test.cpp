/*
 * Checks how the save record is read when the game starts and how it gets back to disk, using real
 * files in the game world's data directory. A test first puts a file, or something that is no
 * proper file, at zorlan.sav, or leaves the place empty, and then starts the title scene. That
 * start does the reading, so the file has to be in place before it. The checks then compare the
 * current record, the log and the files on disk, and call SaveToDisk where the written result
 * matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "framework/zorlan_singletons.h"
#include "levels/save_man.h"
#include "platform/core/files.h"
#include "support/game_world.h"

namespace {
// The temporary stream closes at the end of the statement, so the text is on disk before the game
// starts and reads it. An ofstream creates no folders, so the parent has to exist already.
void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
}  // namespace

TEST(SaveMan, NoFileStartsANewRecordAndTheFirstWriteCreatesIt) {
    testkit::GameWorld g;
    g.Start("___TITLE");
    EXPECT_TRUE(g.log().Contains("Cannot find save file, creating new file..."));
    EXPECT_FALSE(std::filesystem::exists(SaveMan::GetSavePath())) << "a new record is not written at once";
    SaveMan::CurrentSave().GetLevel("Forest_1").rating = 2;
    ZorlanSingletons::main->saveMan->SaveToDisk();
    // Has to be an ASSERT: the result of ReadAll is dereferenced next without a check.
    ASSERT_TRUE(std::filesystem::exists(g.dataDir() / "zorlan.sav"));
    auto text = engine::Files::ReadAll(g.dataDir() / "zorlan.sav");
    EXPECT_NE(text->find("\"rating\": 2"), std::string::npos);
}

TEST(SaveMan, AnExistingFileIsLoaded) {
    testkit::GameWorld g;
    // A new record has isNew set to true, so reading false back shows that the value came from the
    // file.
    Write(g.dataDir() / "zorlan.sav", R"({"lastLevel": "Canyon_1", "isNew": false})");
    g.Start("___TITLE");
    EXPECT_TRUE(g.log().Contains("Loaded save data from " + (g.dataDir() / "zorlan.sav").string()));
    EXPECT_FALSE(SaveMan::CurrentSave().isNew);
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Canyon_1");
}

TEST(SaveMan, ACorruptFileIsKeptAsideAndANewRecordStarts) {
    testkit::GameWorld g;
    const auto save = g.dataDir() / "zorlan.sav";
    // The JSON breaks off where a value must follow. Its first member is complete, yet the whole
    // file counts as bad and the record starts new.
    Write(save, "{\"lastLevel\": \"Forest_2\", \"flock\": ");
    // Takes the first set-aside name, so the game has to move on to zorlan.sav.corrupt.1.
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

TEST(SaveMan, OutOfRangeValuesAreCorrectedOnReadWithAWarningEachAndTheCorrectedRecordIsWritten) {
    testkit::GameWorld g;
    const auto save = g.dataDir() / "zorlan.sav";
    // Three values out of range give three warnings: volume 5 becomes 1.0, the rating, the largest
    // 32-bit int, becomes 3, and the count -3 becomes 0.
    Write(save, R"({"musicVolume": 5, "levels": [{"id": "Forest_1", "rating": 2147483647, "totalBirdsCollected": -3}]})");
    g.Start("___TITLE");
    EXPECT_EQ(g.log().CountLevel(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(g.log().Contains("Save file " + save.string() + ": member 'musicVolume' is 5"));
    ZorlanSingletons::main->saveMan->SaveToDisk();
    const std::string text = *engine::Files::ReadAll(save);
    EXPECT_NE(text.find("\"musicVolume\": 1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"rating\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"totalBirdsCollected\": 0"), std::string::npos) << text;
}

// Files that are no save at all: read without blocking or a huge allocation, kept aside like a
// corrupt one, and the game goes on with a new record.
TEST(SaveMan, ASaveThatIsNoRegularFileOrTooLargeIsSetAsideWithoutBlocking) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // The text expected in parentheses in the log's error.
        const char* reason;
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so both
    // must be recognised before any plain read. The size case is one byte over the cap: 64 *
    // 1048576 + 1 = 67108865.
    const Case cases[] = {
        {"a FIFO nobody writes to", [](auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file (a FIFO)"},
        {"a link to /dev/zero", [](auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file (a character device)"},
        {"a file over the size cap", [](auto& p) { Write(p, "{}"); std::filesystem::resize_file(p, (64u << 20) + 1); },
         "larger than 64 MB"},
        {"a folder", [](auto& p) { std::filesystem::create_directory(p); }, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::GameWorld g;
        const auto save = g.dataDir() / "zorlan.sav";
        c.make(save);
        // symlink_status looks at the link itself and not at its target. It is taken before the
        // start because loading moves the node away.
        const auto kind = std::filesystem::symlink_status(save).type();
        g.Start("___TITLE");
        EXPECT_TRUE(SaveMan::CurrentSave().isNew);
        EXPECT_EQ(g.log().CountLevel(engine::LogLevel::Error), 1);
        EXPECT_TRUE(g.log().Contains(std::string("(") + c.reason + ")"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(save)));
        EXPECT_EQ(std::filesystem::symlink_status(g.dataDir() / "zorlan.sav.corrupt").type(), kind) << "the same node, set aside";
        ZorlanSingletons::main->saveMan->SaveToDisk();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save)));
    }
}

TEST(SaveMan, ASaveBehindASymlinkIsReadAndWrittenThroughTheLinkWhichStays) {
    testkit::GameWorld g;
    const auto elsewhere = g.dataDir() / "synced";
    std::filesystem::create_directory(elsewhere);
    Write(elsewhere / "my.sav", R"({"lastLevel": "Canyon_1", "isNew": false})");
    const auto save = g.dataDir() / "zorlan.sav";
    // A relative target is resolved from the link's own folder, so this leads to synced/my.sav
    // inside the data directory.
    std::filesystem::create_symlink("synced/my.sav", save);
    g.Start("___TITLE");
    EXPECT_EQ(SaveMan::CurrentSave().lastLevel, "Canyon_1");
    SaveMan::CurrentSave().lastLevel = "Jungle_2";
    ZorlanSingletons::main->saveMan->SaveToDisk();
    // Renaming a finished file over zorlan.sav would replace the link and leave my.sav with the
    // old text, so the link, its target path and the target's content are all checked.
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    EXPECT_EQ(std::filesystem::read_symlink(save), "synced/my.sav");
    EXPECT_NE(engine::Files::ReadAll(elsewhere / "my.sav")->find("Jungle_2"), std::string::npos);
}

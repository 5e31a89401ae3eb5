/*
 * Tests a JSON settings store addressed by section and key. Load reads the file, Get returns the
 * stored value or the caller's default, Set changes the copy in memory and marks it dirty, and
 * Save writes it out. Most tests write a file by hand, load it and compare, with a LogCapture in
 * place before the call expected to report. The shared instance is tied to the data folder and to
 * the current World.
 */
#include "platform/core/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(SettingsFile, MissingFileReadsDefaultsAndRoundTripsEveryTypeKeepingUnknownSections) {
    testkit::TempDir dir;
    const auto path = dir / "settings.json";
    WriteText(path, R"({ "future": { "colour": "teal" } })");

    SettingsFile first(path);
    ASSERT_TRUE(first.Load());
    EXPECT_EQ(first.Get("display", "frameCap", 60), 60);
    // Falling back to a default does not store it, so reading alone never makes a save necessary.
    EXPECT_FALSE(first.dirty());
    first.Set("display", "fullscreen", true);
    first.Set("display", "frameCap", 120);
    first.Set("display", "renderScale", 0.75f);
    first.Set("controls", "keys", std::vector<std::string>{"A", "D"});
    EXPECT_TRUE(first.dirty());
    ASSERT_TRUE(first.Save());
    EXPECT_FALSE(first.dirty());

    // A second object starts from the disk, so these values must have gone through the file and
    // not through memory.
    SettingsFile second(path);
    ASSERT_TRUE(second.Load());
    EXPECT_TRUE(second.Get("display", "fullscreen", false));
    EXPECT_EQ(second.Get("display", "frameCap", 60), 120);
    EXPECT_FLOAT_EQ(second.Get("display", "renderScale", 1.f), 0.75f);
    EXPECT_EQ(second.Get("controls", "keys", std::vector<std::string>{}), (std::vector<std::string>{"A", "D"}));
    // No Set touched this section, so it is there only if Save writes back what Load found.
    EXPECT_EQ(second.Section("future")["colour"], "teal");
    EXPECT_TRUE(second.Section("nothing").empty());
    // Only the renamed file is left: no temporary file behind.
    int files = 0;
    for (auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(SettingsFile, WrongTypesAndOutOfRangeValuesReadAsTheDefault) {
    testkit::TempDir dir;
    // Each value clashes with the type requested below: a number for a bool, a string for an int,
    // a bool for a float, 1e12 beyond the range of int, and -3 for an unsigned.
    WriteText(dir / "settings.json",
              R"({ "display": { "vsync": 1, "frameCap": "sixty", "scale": true, "big": 1e12, "neg": -3 },
                   "controls": 5 })");
    SettingsFile file(dir / "settings.json");
    ASSERT_TRUE(file.Load());
    LogCapture log;
    EXPECT_TRUE(file.Get("display", "vsync", true));
    EXPECT_EQ(file.Get("display", "frameCap", 60), 60);
    EXPECT_FLOAT_EQ(file.Get("display", "scale", 1.f), 1.f);
    EXPECT_EQ(file.Get("display", "big", 7), 7);
    // The default's type decides what is acceptable: the same stored -3 is refused for 9u and
    // returned for a plain 0.
    EXPECT_EQ(file.Get("display", "neg", 9u), 9u);
    EXPECT_EQ(file.Get("display", "neg", 0), -3);
    EXPECT_EQ(file.Get("controls", "keys", 4), 4);  // a section that is not an object
    EXPECT_TRUE(log.Contains("display.frameCap has the wrong type"));
    // Setting a key into a section that was not an object makes it one.
    file.Set("controls", "keys", 2);
    EXPECT_EQ(file.Get("controls", "keys", 4), 2);
}

TEST(SettingsFile, CorruptFilesAreSetAsideAndTheDefaultsUsed) {
    // The first text is cut short and does not parse. The other two are valid JSON, but their top
    // level is an array or a string instead of an object.
    for (const char* bad : {"{ \"display\": { ", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(bad);
        testkit::TempDir dir;
        const auto path = dir / "settings.json";
        WriteText(path, bad);
        LogCapture log;
        SettingsFile file(path);
        EXPECT_FALSE(file.Load());
        EXPECT_EQ(file.Get("display", "frameCap", 60), 60);
        EXPECT_TRUE(log.Contains("Cannot read settings file " + path.string()));
        EXPECT_FALSE(fs::exists(path));
        // The set-aside copy holds the original text unchanged, so a user can still recover
        // settings from it.
        EXPECT_EQ(*Files::ReadAll(dir / "settings.json.corrupt"), bad);
        // The next save writes a good file and leaves the bad one kept.
        file.Set("display", "frameCap", 30);
        ASSERT_TRUE(file.Save());
        SettingsFile again(path);
        EXPECT_TRUE(again.Load());
        EXPECT_EQ(again.Get("display", "frameCap", 60), 30);
        EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt"));
    }
}

TEST(SettingsFile, SaveIntoAMissingFolderFailsWithAReason) {
    testkit::TempDir dir;
    LogCapture log;
    SettingsFile file(dir / "absent" / "settings.json");
    file.Set("display", "vsync", false);
    EXPECT_FALSE(file.Save());
    // Still dirty after the failure, so the change is not mistaken for saved.
    EXPECT_TRUE(file.dirty());
    EXPECT_TRUE(log.Contains("Cannot write settings file"));
}

TEST(SettingsFile, SharedReadsTheDataDirectoryAndEachWorldStartsAgain) {
    testkit::TempDir dir;
    // Set before the first World, because the shared file takes its path from the data folder.
    Files::SetDataDirOverride(dir.path());
    WriteText(dir / "settings.json", R"({ "display": { "frameCap": 45 } })");
    {
        World world;
        EXPECT_EQ(SettingsFile::Shared().path(), dir / "settings.json");
        EXPECT_EQ(SettingsFile::Shared().Get("display", "frameCap", 60), 45);
        SettingsFile::Shared().Set("display", "frameCap", 30);  // not saved
    }
    {
        // The 30 set in the first world lived only in memory. A new World reads the file again and
        // gets 45.
        World world;
        EXPECT_EQ(SettingsFile::Shared().Get("display", "frameCap", 60), 45);
    }
    // There is no fixture here to clear the override, so the test does it before its folder goes
    // away.
    Files::SetDataDirOverride({});
}

}  // namespace
}  // namespace engine

/*
 * Loads tables of terms from JSON files and translates through them, using small files written to
 * a temporary folder. A term without an entry is returned as it is and warned about once per
 * loaded table. A file that can't be used leaves the table empty, so lookups still return the
 * term. Tables can be loaded by path, or by language name from the asset folder, which an
 * environment variable can redirect.
 */
#include "platform/services/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

using engine::Localization;
using engine::LogLevel;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the text byte for byte, and the temporary stream closes with this
    // statement, so the file can be loaded straight away.
    std::ofstream(file, std::ios::binary) << text;
}

// Points the asset folder at `dir` for one test.
class AssetDirOverride {
public:
    explicit AssetDirOverride(const std::filesystem::path& dir) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("FLOCKCHASE_ASSETS")) old_ = old;
        ::setenv("FLOCKCHASE_ASSETS", dir.c_str(), 1);
    }
    ~AssetDirOverride() {
        // An unset variable and one set to empty text are different states: the optional is empty
        // only for the first, which is restored by unsetting.
        if (old_) {
            ::setenv("FLOCKCHASE_ASSETS", old_->c_str(), 1);
        } else {
            ::unsetenv("FLOCKCHASE_ASSETS");
        }
    }

private:
    std::optional<std::string> old_;
};

class LocalizationTest : public ::testing::Test {
protected:
    testkit::TempDir dir;
    testkit::TestWorld t;
    // Needs the world to exist, so it has to stay declared after t.
    Localization& loc = Localization::Current();
};

TEST_F(LocalizationTest, TranslatesTermsAndFallsBackToTheTermWithOneWarningEach) {
    WriteFile(dir / "de.json", R"({"Level": "Stufe", "Level_Canyon_1_Name": "Schlucht", "": ""})");
    ASSERT_TRUE(loc.LoadFile(dir / "de.json", "de"));
    EXPECT_EQ(loc.language(), "de");
    EXPECT_EQ(loc.Translate("Level"), "Stufe");
    EXPECT_EQ(loc.Translate("Level_Canyon_1_Name"), "Schlucht");
    EXPECT_EQ(loc.Translate(""), "");

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loc.Translate("Bird_Robin_Name"), "Bird_Robin_Name");
        EXPECT_EQ(loc.Translate("Bird_Robin_Desc"), "Bird_Robin_Desc");
    }
    // Six lookups of two unknown terms give two warnings, one for each term.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 2);
    EXPECT_EQ(t.log().Count("'Bird_Robin_Name'"), 1);
    EXPECT_EQ(t.log().Count("'Bird_Robin_Desc'"), 1);
    EXPECT_FALSE(loc.Has("Bird_Robin_Name"));

    // A new table warns afresh.
    ASSERT_TRUE(loc.LoadFile(dir / "de.json", "de"));
    loc.Translate("Bird_Robin_Name");
    EXPECT_EQ(t.log().Count("'Bird_Robin_Name'"), 2);
}

TEST_F(LocalizationTest, BadFilesAreErrorsNamingTheFileAndLeaveAnEmptyTable) {
    struct Case {
        const char* file;
        const char* text;  // null: the file does not exist
        const char* reason;
    };
    const Case cases[] = {
        {"missing.json", nullptr, "cannot read"},
        {"broken.json", R"({"Level": "Stufe",)", "is not valid JSON"},
        {"list.json", R"(["Level", "Stufe"])", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.text) WriteFile(dir / c.file, c.text);
        // Clears what the previous case logged, so the count of one error belongs to this load
        // alone.
        t.log().Clear();
        EXPECT_FALSE(loc.LoadFile(dir / c.file, "xx"));
        EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 1);
        EXPECT_TRUE(t.log().Contains(c.file));
        EXPECT_TRUE(t.log().Contains(c.reason));
        EXPECT_EQ(loc.size(), 0u);
        // The first case has no table to lose, but this also shows that a failed load still leaves
        // Translate usable.
        EXPECT_EQ(loc.Translate("Level"), "Level");
    }
}

TEST_F(LocalizationTest, EntriesThatAreNotTextAreSkipped) {
    WriteFile(dir / "en.json", R"({"Level": "Level", "Stars": 3, "Nested": {"a": "b"}})");
    ASSERT_TRUE(loc.LoadFile(dir / "en.json", "en"));
    EXPECT_EQ(loc.size(), 1u);
    // One warning for the number and one for the nested object; only "Level" enters the table.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 2);
    EXPECT_TRUE(t.log().Contains("'Stars'"));
}

TEST_F(LocalizationTest, LoadsByLanguageFromTheAssetFolderAndDefaultsToEnglish) {
    // Has to be set before the first Translate, which loads English from the asset folder when no
    // table is loaded yet.
    AssetDirOverride assets(dir.path());
    WriteFile(dir / "loc" / "en.json", R"({"Level": "Level"})");
    WriteFile(dir / "loc" / "fr.json", R"({"Level": "Niveau"})");
    EXPECT_EQ(loc.Translate("Level"), "Level");  // nothing loaded yet: English first
    EXPECT_EQ(loc.language(), "en");
    ASSERT_TRUE(loc.Load("fr"));
    EXPECT_EQ(loc.Translate("Level"), "Niveau");

    // The name is refused for its form, with a message of its own, and not looked up as a missing
    // file.
    EXPECT_FALSE(loc.Load("../secrets"));
    EXPECT_TRUE(t.log().Contains("'../secrets' is not a language name"));
}

TEST_F(LocalizationTest, TheShippedEnglishTableLoadsCleanly) {
    ASSERT_TRUE(loc.Load("en"));
    EXPECT_GT(loc.size(), 0u);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_EQ(t.log().lines().size(), 0u) << t.log().lines().front().text;
}

}  // namespace

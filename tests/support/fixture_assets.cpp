/*
 * Fills the temporary folder first and changes FLOCKCHASE_ASSETS last, with the shipped path
 * resolved before either. The destructor puts the environment back, so the object has to outlive
 * whatever reads assets through it.
 */
#include "support/fixture_assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/files.h"

namespace testkit {

namespace fs = std::filesystem;

FixtureAssets::FixtureAssets(const std::vector<Level>& levels) {
    const fs::path shipped = fs::absolute(engine::Files::AssetDir());
    for (const auto& item : fs::directory_iterator(shipped)) {
        const std::string name = item.path().filename().string();
        // A link to levels would send the copied courses into the shipped folder, and a link to
        // levels.json would let the write below replace the shipped list.
        if (name == "levels" || name == "levels.json") continue;
        fs::create_symlink(item.path(), dir() / name);
    }
    fs::create_directories(dir() / "levels");
    for (const auto& item : fs::directory_iterator(shipped / "levels"))
        fs::create_symlink(item.path(), dir() / "levels" / item.path().filename());

    auto text = engine::Files::ReadAll(shipped / "levels.json");
    EXPECT_TRUE(text.has_value()) << "no assets/levels.json";
    std::string list = text.value_or("[]");
    const size_t end = list.rfind(']');
    std::string added;
    for (const Level& level : levels) {
        if (!level.course.empty())
            fs::copy_file(level.course, dir() / "levels" / level.course.filename(), fs::copy_options::overwrite_existing);
        added += ",\n" + level.entry;
    }
    // Each added entry brings its own leading comma, so [X] with A and B added becomes [X, A, B].
    list.insert(end, added + "\n");
    std::ofstream(dir() / "levels.json") << list;

    // Left empty when the variable was unset, which tells the destructor to unset it again.
    if (const char* old = std::getenv("FLOCKCHASE_ASSETS")) previous_ = old;
    ::setenv("FLOCKCHASE_ASSETS", dir().c_str(), 1);
}

FixtureAssets::~FixtureAssets() {
    if (previous_)
        ::setenv("FLOCKCHASE_ASSETS", previous_->c_str(), 1);
    else
        ::unsetenv("FLOCKCHASE_ASSETS");
}

}  // namespace testkit

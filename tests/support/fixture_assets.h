#pragma once
// FixtureAssets: the shipped assets plus a few levels of a test's own, as the game finds them
// (FLOCKCHASE_ASSETS points at a folder of links to the shipped files, with the extra course files
// in its levels/ and their entries appended to its levels.json). Made before the GameWorld; the
// variable is restored when it goes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testkit {

class FixtureAssets {
public:
    struct Level {
        std::filesystem::path course;  // copied into levels/ (its file name is the scene's); empty: none
        std::string entry;             // its assets/levels.json entry, a JSON object
    };
    explicit FixtureAssets(const std::vector<Level>& levels);
    ~FixtureAssets();
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    TempDir dir_{"flockchase-assets"};
    std::optional<std::string> previous_;
};

}  // namespace testkit

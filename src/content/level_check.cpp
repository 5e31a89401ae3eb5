/*
 * Checks one course file against the asset files it depends on. Bird kinds are loaded first, then
 * the level descriptors, then the course itself is parsed. Each step puts its failures into the
 * caller's message list, and the result is simply whether that list grew.
 */
#include "content/level_check.h"

#include <filesystem>

#include "content/catalogue.h"
#include "content/chase/course_file.h"
#include "content/scenes/scenes.h"
#include "levels/zorlan_level.h"
#include "platform/core/files.h"

namespace content {

namespace {

bool ReadText(const std::filesystem::path& path, const std::string& label, std::string& text,
              std::vector<std::string>& messages) {
    std::string why;
    auto read = engine::Files::ReadAll(path, &why);
    if (!read) {
        messages.push_back(label + ": " + why);
        return false;
    }
    text = std::move(*read);
    return true;
}

}  // namespace

bool CheckLevelFile(const std::string& path, std::vector<std::string>& messages) {
    // The list may already hold entries from earlier files, so success is judged by growth: 2
    // before and 2 after is true, 3 after is false.
    const size_t before = messages.size();
    // The kinds and the descriptors the course may name.
    std::string text, error;
    std::vector<BirdData*> kinds;
    // Bird kinds are the one hard stop; failures in the levels file or the course are recorded and
    // checking goes on.
    if (!ReadText(engine::Files::AssetPath("birds.json"), "assets/birds.json", text, messages)) return false;
    if (!LoadBirdKinds(text, "assets/birds.json", kinds, error)) {
        messages.push_back(error);
        return false;
    }
    // The bare file name is the scene name: "x/Forest_1.json" gives "Forest_1".
    const std::string scene = std::filesystem::path(path).stem().string();
    if (ReadText(engine::Files::AssetPath("levels.json"), "assets/levels.json", text, messages)) {
        const auto& menus = MenuSceneBuilders();
        std::vector<ZorlanLevel*> levels;
        // A level's scene need only be non-empty, while a menu's must have a builder.
        if (!LoadLevelDescriptors(text, "assets/levels.json",
                                  [&menus](const std::string& s, bool isLevel) { return isLevel ? !s.empty() : menus.count(s) > 0; },
                                  levels, error)) {
            messages.push_back(error);
        } else {
            for (const ZorlanLevel* level : levels)
                if (level->sceneName() == scene && level->type == ZorlanLevel::Type::Menu)
                    messages.push_back("assets/levels.json: level '" + level->name + "'.type: a course file belongs to "
                                       "a \"Level\" entry, not a \"Menu\" one");
        }
    }
    if (ReadText(path, path, text, messages)) {
        chase::CourseFile course;
        if (!chase::ParseCourseFile(text, path, course, error)) messages.push_back(error);
    }
    return messages.size() == before;
}

}  // namespace content

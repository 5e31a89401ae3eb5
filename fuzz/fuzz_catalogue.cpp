// The bird kinds (assets/birds.json) and the level descriptors (assets/levels.json), as the game
// registers them at start: every input is read as both. A refusal names the file; an accepted file
// gives one asset per entry, unique names, and links (next levels, level birds) that all resolve.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/scenes/scenes.h"
#include "fuzz_check.h"
#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

const std::string& ShippedBirdKinds() {
    // Read once, on the first input, and kept for the run; an unreadable file aborts there, since
    // no level check could mean anything without it.
    static const std::string text = [] {
        std::string error;
        auto read = engine::Files::ReadAll(engine::Files::AssetPath("birds.json"), &error);
        FUZZ_CHECK(read.has_value(), error.c_str());
        return *read;
    }();
    return text;
}

// Menu scenes are code; a Level entry names a chase level's course.
bool CanBuild(const std::string& scene, bool isLevel) {
    return isLevel ? !scene.empty() : content::MenuSceneBuilders().count(scene) > 0;
}

void LevelDescriptors(const std::string& text) {
    std::vector<BirdData*> kinds;
    std::string error;
    FUZZ_CHECK(content::LoadBirdKinds(ShippedBirdKinds(), "assets/birds.json", kinds, error), error.c_str());
    std::vector<ZorlanLevel*> levels;
    if (!content::LoadLevelDescriptors(text, "assets/levels.json", CanBuild, levels, error)) {
        FUZZ_CHECK(error.rfind("assets/levels.json: ", 0) == 0, "a refusal names the file");
        return;
    }
    const std::set<ZorlanLevel*> loaded(levels.begin(), levels.end());
    std::set<std::string> names;
    for (const ZorlanLevel* level : levels) {
        FUZZ_CHECK(level != nullptr, "every descriptor is an asset");
        FUZZ_CHECK(names.insert(level->name).second, "descriptor names are unique");
        const std::string scene = level->sceneName();
        FUZZ_CHECK(CanBuild(scene, level->type == ZorlanLevel::Type::Level), "every descriptor names a scene the game builds");
        FUZZ_CHECK(!level->next || loaded.count(level->next), "next names a loaded descriptor");
        for (const auto* list : {&level->birds, &level->requiredBirds})
            for (const BirdData* bird : *list) FUZZ_CHECK(bird != nullptr, "level birds are known kinds");
    }
}

void BirdKinds(const std::string& text) {
    std::vector<BirdData*> kinds;
    std::string error;
    if (!content::LoadBirdKinds(text, "assets/birds.json", kinds, error)) {
        FUZZ_CHECK(error.rfind("assets/birds.json: ", 0) == 0, "a refusal names the file");
        return;
    }
    std::set<std::string> ids;
    for (BirdData* kind : kinds) {
        FUZZ_CHECK(kind != nullptr && !kind->id().empty(), "every kind has an id");
        FUZZ_CHECK(ids.insert(kind->id()).second, "kind ids are unique");
        // The registry must return the same object as the list, not merely one with an equal id.
        FUZZ_CHECK(engine::World::current().assets().Find<BirdData>(kind->id()) == kind, "kinds are found by id");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from pointer and size, because the input has no terminator and may hold zero bytes,
    // which are kept.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // FUZZ_CHECK prints to stderr by itself, so a broken check still shows.
    engine::LogSetup::SetStderr(false);
    {
        engine::World world;  // each input registers into a fresh asset registry
        LevelDescriptors(text);
    }
    {
        // The first World has ended with its scope, so the shipped kinds it held cannot answer the
        // id lookups made for this input's kinds.
        engine::World world;
        BirdKinds(text);
    }
    return 0;
}

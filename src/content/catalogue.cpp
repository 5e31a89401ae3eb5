/*
 * Turns two JSON texts into bird kinds and level descriptors owned by the asset registry, checking
 * each value it reads and stopping at the first problem. Bird kinds must be loaded before levels,
 * because a level's bird lists are resolved by looking the kinds up in the registry. Levels take
 * two passes: the first builds and registers them, the second links each one to its successor.
 * Failures go through one small helper that writes the message and returns false, and objects
 * registered before a failure stay registered.
 */
#include "content/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "audio/music_track.h"
#include "content/birds/bird_shapes.h"
#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "platform/core/world.h"

using nlohmann::json;

namespace content {

namespace {

// Carries the file name and a reference to the caller's error string, which must outlive it. Fail
// returns false so that a reader can report and leave in one statement, giving messages such as
// "birds.json: bird 'x'.id: problem".
struct Errors {
    std::string file;
    std::string& out;
    bool Fail(const std::string& where, const std::string& problem) {
        out = file + ": " + where + ": " + problem;
        return false;
    }
};

// A missing key counts as success and leaves the colour at its default; false means the value is
// there but is not a string or not a readable colour. The output is written only after parsing
// succeeds.
bool ReadColor(const json& j, const char* key, engine::Color& out) {
    // This test has to come first, since indexing a const json object with a missing key is
    // undefined behaviour.
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) return false;
    auto c = engine::Color::FromHex(j[key].get<std::string>());
    if (!c) return false;
    out = *c;
    return true;
}

// Reads a member into a field if the entry has it, and otherwise leaves the field's default alone.
// The type of the field picks the JSON type demanded: bool, string, or a whole number for anything
// else. An explicit null is present but of the wrong type, so it is an error and not a way to ask
// for the default.
template <class T>
bool Optional(const json& entry, const char* key, T& field, const char* expected, Errors& e, const std::string& where) {
    if (!entry.contains(key)) return true;
    const json& v = entry[key];
    bool ok;
    // The checks are strict: 1 is not accepted for true, and 2.0 is not accepted as a whole number
    // because the parser stores it as floating point.
    if constexpr (std::is_same_v<T, bool>) ok = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = v.is_string();
    else ok = v.is_number_integer();
    if (!ok) return e.Fail(where + "." + key, std::string("must be ") + expected);
    // The parser stores non-negative integers as unsigned, so they are compared unsigned. Read as
    // int64_t, 18446744073709551615 would become -1 and pass the range test. A value of 3000000000
    // fails against INT_MAX in the first branch.
    if constexpr (std::is_same_v<T, int>) {
        // Read as int, a larger number would silently wrap around.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT_MAX
                                                 : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
        if (!fits) return e.Fail(where + "." + key, "is out of range");
    }
    field = v.get<T>();
    return true;
}

// Lists the ids for an error message, leaving out None because it stands for no track.
std::string MusicNames() {
    std::string names;
    for (const MusicTrack* track : MusicTrack::all())
        if (track != &MusicTrack::None) names += (names.empty() ? "" : ", ") + track->id;
    return names;
}

// The error text for ambience in LoadLevelDescriptors spells out the same four names, so a new one
// has to be added in both places.
bool IsAmbienceName(const std::string& name) {
    return name == "forest" || name == "canyon" || name == "jungle" || name == "storm";
}

// A kind's flight traits: each member optional, in the ranges a course entry allows.
bool ReadFlight(const json& j, FlightTraits& f, Errors& e, const std::string& where) {
    if (!j.is_object()) return e.Fail(where, "must be an object");
    // Pairs each JSON name with the field it fills. The limits below are matched by position, so
    // both arrays must keep the same order and length.
    const std::pair<const char*, float*> members[] = {
        {"laneWidth", &f.laneWidth},           {"panSpeed", &f.panSpeed},
        {"minChangeLaneTime", &f.minChangeLaneTime}, {"maxChangeLaneTime", &f.maxChangeLaneTime},
        {"maxFartDurration", &f.maxFartDurration}, {"fartRadius", &f.fartRadius},
        {"speedBoostSpeed", &f.speedBoostSpeed}, {"noiseAmount", &f.noiseAmount}};
    const float limits[] = {100, 1000, 3600, 3600, 3600, 100, 1000, 100};
    // Goes through what the entry holds instead of the table, so a misspelt trait is reported and
    // not silently ignored.
    for (auto& [key, value] : j.items()) {
        size_t i = 0;
        while (i < std::size(members) && key != members[i].first) ++i;
        if (i == std::size(members)) return e.Fail(where + "." + key, "is not a flight trait");
        if (!value.is_number()) return e.Fail(where + "." + key, "must be a number");
        // The range is tested in double, before the value is narrowed to float. Both ends are
        // allowed: laneWidth may be 0 or 100, but not 100.5.
        const double v = value.get<double>();
        if (!(v >= 0 && v <= limits[i])) return e.Fail(where + "." + key, "must be 0 to " + std::to_string(static_cast<int>(limits[i])));
        *members[i].second = static_cast<float>(v);
    }
    // Runs after all members are read, so their order in the file doesn't matter. A time the entry
    // leaves out takes part with its default, so raising only the minimum above the default
    // maximum fails too.
    if (f.minChangeLaneTime > f.maxChangeLaneTime) return e.Fail(where + ".maxChangeLaneTime", "must not be below minChangeLaneTime");
    return true;
}

}  // namespace

// Appends to `out` without clearing it. If an entry fails, the kinds before it are already in
// `out` and the registry, while the one being read is destroyed.
bool LoadBirdKinds(const std::string& text, const std::string& fileName, std::vector<BirdData*>& out, std::string& error) {
    Errors e{fileName, error};
    // With exceptions turned off, bad syntax yields a discarded value, which the next line turns
    // into an error.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return e.Fail("file", "not valid JSON");
    if (!j.is_array()) return e.Fail("file", "must be a JSON array of bird kinds");
    // Catches repeats within this text only; it is not compared with kinds registered earlier.
    std::set<std::string> ids;
    auto& assets = engine::World::current().assets();
    for (size_t i = 0; i < j.size(); ++i) {
        const json& entry = j[i];
        // Messages give the position until the id is known, then switch to the id, which is easier
        // to find in the file.
        std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) return e.Fail(where, "must be an object");
        // The type is tested before the conversion, because converting a json value that is not a
        // string throws.
        if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty())
            return e.Fail(where + ".id", "must be a non-empty string");
        std::string id = entry["id"];
        where = "bird '" + id + "'";
        if (!ids.insert(id).second) return e.Fail(where, "the id appears twice");
        auto bird = std::make_unique<BirdData>();
        // The asset name is the id, and LoadLevelDescriptors finds the kind by it.
        bird->name = id;
        if (!Optional(entry, "boss", bird->isBoss, "true or false", e, where)) return false;
        if (!Optional(entry, "model", bird->model, "a string", e, where)) return false;
        // Checked only when the entry names a model. Without this check, ShapeFor would quietly
        // draw an unknown model as a songbird.
        if (entry.contains("model") && !birds::HasShape(bird->model))
            return e.Fail(where + ".model", "no bird model '" + bird->model + "' (" + birds::ShapeNames() + ")");
        if (!Optional(entry, "icon", bird->icon, "a string", e, where)) return false;
        if (!Optional(entry, "ecosystem", bird->ecosystem, "a string", e, where)) return false;
        if (!Optional(entry, "showEcosystem", bird->showEcosystem, "true or false", e, where)) return false;
        if (entry.contains("colors")) {
            const json& c = entry["colors"];
            if (!c.is_object() || !ReadColor(c, "body", bird->bodyColor) || !ReadColor(c, "wing", bird->wingColor) ||
                !ReadColor(c, "accent", bird->accentColor))
                return e.Fail(where + ".colors", "must hold \"body\", \"wing\" and \"accent\" as \"#RRGGBB\"");
        }
        if (entry.contains("flight") && !ReadFlight(entry["flight"], bird->flight, e, where + ".flight")) return false;
        // The registry takes ownership here, so `out` holds plain pointers that must not be
        // deleted.
        out.push_back(assets.Add(std::move(bird)));
    }
    return true;
}

// Needs the bird kinds registered beforehand and a callable `canBuild`. Levels are appended to
// `out` in file order, which does not have to follow the chain of `next`.
bool LoadLevelDescriptors(const std::string& text, const std::string& fileName, const SceneCheck& canBuild,
                          std::vector<ZorlanLevel*>& out, std::string& error) {
    Errors e{fileName, error};
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return e.Fail("file", "not valid JSON");
    if (!j.is_array()) return e.Fail("file", "must be a JSON array of level descriptors");
    auto& assets = engine::World::current().assets();
    // Serves twice: it finds repeated names while reading and resolves `next` afterwards.
    std::map<std::string, ZorlanLevel*> byName;
    // Links wait here because `next` may name a level further down the file that has not been
    // built yet.
    std::vector<std::pair<ZorlanLevel*, std::string>> nexts;
    // Any other member is an error, so a new descriptor member must be added to this list as well
    // as read below.
    static const std::set<std::string> members = {"name", "scene", "type", "next", "dataId", "skippableCutscene",
        "isLastLevel", "cutsceneBlockPauseMenuLevelLoad", "oneStar", "autoPlayMusic", "music", "musicChase",
        "ambience", "ambienceStorm", "levelIndex", "birds", "requiredBirds"};

    for (size_t i = 0; i < j.size(); ++i) {
        const json& entry = j[i];
        std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) return e.Fail(where, "must be an object");
        if (!entry.contains("name") || !entry["name"].is_string()) return e.Fail(where + ".name", "must be a string");
        const std::string name = entry["name"];
        where = "level '" + name + "'";
        if (byName.count(name)) return e.Fail(where, "the name appears twice");
        for (auto& [key, value] : entry.items())
            if (!members.count(key)) return e.Fail(where + "." + key, "is not a level descriptor member");
        if (!entry.contains("scene") || !entry["scene"].is_string()) return e.Fail(where + ".scene", "must be a string");
        const std::string scene = entry["scene"];
        // An entry without a type is a Level. The type is settled before the scene is checked
        // because `canBuild` needs it.
        std::string type = "Level";
        if (!Optional(entry, "type", type, "\"Level\" or \"Menu\"", e, where)) return false;
        if (type != "Level" && type != "Menu") return e.Fail(where + ".type", "must be \"Level\" or \"Menu\"");
        if (!canBuild(scene, type == "Level"))
            return e.Fail(where + ".scene", "names no scene the game can build: '" + scene + "'");

        auto level = std::make_unique<ZorlanLevel>();
        level->name = name;
        // The file gives the bare scene name: "Forest" becomes "Scenes/Forest.scene".
        level->levelScene = "Scenes/" + scene + ".scene";
        level->type = type == "Level" ? ZorlanLevel::Type::Level : ZorlanLevel::Type::Menu;
        // The chain stops at the first member that fails, so the error string describes that one.
        if (!Optional(entry, "dataId", level->dataId, "a string", e, where) ||
            !Optional(entry, "skippableCutscene", level->skippableCutscene, "true or false", e, where) ||
            !Optional(entry, "isLastLevel", level->isLastLevel, "true or false", e, where) ||
            !Optional(entry, "cutsceneBlockPauseMenuLevelLoad", level->cutsceneBlockPauseMenuLevelLoad, "true or false", e, where) ||
            !Optional(entry, "oneStar", level->oneStar, "true or false", e, where) ||
            !Optional(entry, "autoPlayMusic", level->autoPlayMusic, "true or false", e, where) ||
            !Optional(entry, "music", level->music, "a string", e, where) ||
            !Optional(entry, "musicChase", level->musicChase, "a string", e, where) ||
            !Optional(entry, "ambience", level->ambience, "a string", e, where) ||
            !Optional(entry, "ambienceStorm", level->ambienceStorm, "a string", e, where) ||
            !Optional(entry, "levelIndex", level->levelIndex, "a whole number", e, where))
            return false;
        // An empty string passes as no track chosen; any other value must be a known id. The key
        // travels with the value so that the message can name the member.
        for (const auto& [key, value] : {std::pair<const char*, const std::string*>{"music", &level->music},
                                         {"musicChase", &level->musicChase}})
            if (!value->empty() && !MusicTrack::GetById(*value))
                return e.Fail(where + "." + key, "no music track '" + *value + "' (" + MusicNames() + ")");
        for (const auto& [key, value] : {std::pair<const char*, const std::string*>{"ambience", &level->ambience},
                                         {"ambienceStorm", &level->ambienceStorm}})
            if (!value->empty() && !IsAmbienceName(*value))
                return e.Fail(where + "." + key, "no ambience '" + *value + "' (forest, canyon, jungle, storm)");
        // Both lists follow the same rules. A missing one stays as it was, and file order and
        // repeated ids are kept.
        for (const char* listKey : {"birds", "requiredBirds"}) {
            if (!entry.contains(listKey)) continue;
            const json& list = entry[listKey];
            if (!list.is_array()) return e.Fail(where + "." + listKey, "must be a list of bird kind ids");
            // Wrapped in a std::string because comparing two const char pointers would compare
            // addresses, not text.
            auto& target = std::string(listKey) == "birds" ? level->birds : level->requiredBirds;
            for (const auto& id : list) {
                if (!id.is_string()) return e.Fail(where + "." + listKey, "must hold bird kind ids (strings)");
                BirdData* kind = assets.Find<BirdData>(id.get<std::string>());
                if (!kind) return e.Fail(where + "." + listKey, "unknown bird kind '" + id.get<std::string>() + "'");
                target.push_back(kind);
            }
        }
        if (entry.contains("next")) {
            if (!entry["next"].is_string()) return e.Fail(where + ".next", "must be a descriptor name");
            // The pointer stays good after the unique_ptr is moved into the registry below, since
            // the move hands over ownership and leaves the level where it is.
            nexts.emplace_back(level.get(), entry["next"].get<std::string>());
        }
        ZorlanLevel* raw = assets.Add(std::move(level));
        byName[name] = raw;
        out.push_back(raw);
    }
    // Every name is known by now, so a link may point forwards, backwards or at the level itself.
    // Levels without `next` are not touched.
    for (auto& [level, next] : nexts) {
        auto it = byName.find(next);
        if (it == byName.end()) return e.Fail("level '" + level->name + "'.next", "names no descriptor: '" + next + "'");
        level->next = it->second;
    }
    return true;
}

}  // namespace content

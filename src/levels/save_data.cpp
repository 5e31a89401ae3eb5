#include "levels/save_data.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "levels/zorlan_level.h"

using ordered_json = nlohmann::ordered_json;
// Reading looks members up by name, so it needs no order; an ordered object's parse is quadratic in
// its member count, which a damaged file with many members would turn into a hang at start.
using read_json = nlohmann::json;

// The search first keeps a repeated call from adding a second entry; new ids go to the end, so the
// list stays in the order of adding.
void ZorlanSaveData::Flock::AddBird(const std::string& id) {
    if (!HasBird(id)) birdIds.push_back(id);
}

bool ZorlanSaveData::Flock::HasBird(const std::string& id) const {
    return std::find(birdIds.begin(), birdIds.end(), id) != birdIds.end();
}

// Entries are searched from the front and the first match wins.
ZorlanSaveData::Level& ZorlanSaveData::GetLevel(const std::string& id) {
    for (auto& l : levels)
        if (l.id == id) return l;
    // Growing the vector may move its elements, which is why references from earlier calls end
    // here.
    levels.push_back(Level{id});
    return levels.back();
}

// Progress is keyed by the scene's file name: moving a scene to another folder keeps its entry,
// while renaming it starts a new one.
ZorlanSaveData::Level& ZorlanSaveData::GetLevel(const ZorlanLevel& level) { return GetLevel(level.sceneName()); }

std::string ZorlanSaveData::ToJson() const {
    ordered_json j;
    j["lastLevel"] = lastLevel;
    j["flock"]["birdIds"] = flock.birdIds;
    j["levels"] = ordered_json::array();
    for (const auto& l : levels) {
        ordered_json e;
        e["id"] = l.id;
        e["completed"] = l.completed;
        e["totalBirdsCollected"] = l.totalBirdsCollected;
        e["timetaken"] = l.timetaken;
        e["lastRating"] = l.lastRating;
        e["rating"] = l.rating;
        j["levels"].push_back(std::move(e));
    }
    j["musicVolume"] = musicVolume;
    j["sfxVolume"] = sfxVolume;
    j["haptics"] = haptics;
    j["isNew"] = isNew;
    j["showedLevelPan"] = showedLevelPan;
    // The strings must hold valid UTF-8, since dump throws on anything else by default.
    return j.dump(4);
}

namespace {

constexpr int32_t kMaxStars = 3;
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// Reads one member into `field` when present and of a fitting type.
class Reader {
public:
    // Only a reference is kept, so the list must outlive the Reader.
    Reader(std::vector<std::string>& warnings) : warnings_(warnings) {}

    void Read(const read_json& obj, const char* key, const std::string& where, std::string& field) {
        if (auto* v = Find(obj, key)) {
            if (v->is_string()) field = v->get<std::string>();
            else if (!v->is_null()) Wrong(where, key, "a string");
        }
    }
    void Read(const read_json& obj, const char* key, const std::string& where, bool& field) {
        if (auto* v = Find(obj, key)) {
            if (v->is_boolean()) field = v->get<bool>();
            else Wrong(where, key, "true or false");
        }
    }
    void Read(const read_json& obj, const char* key, const std::string& where, float& field) {
        if (auto* v = Find(obj, key)) {
            if (!v->is_number()) Wrong(where, key, "a number");
            else if (InRange<float>(*v)) field = v->get<float>();
            else Wrong(where, key, "a number in range");
        }
    }
    // A number outside lo..hi is corrected to the nearest end of the range, with a warning: a volume
    // of 5 would clip the mix, a rating of 2147483647 would draw stars past the third.
    template <class T>
    void Read(const read_json& obj, const char* key, const std::string& where, T& field, T lo, T hi) {
        Read(obj, key, where, field);
        if (field >= lo && field <= hi) return;
        const T corrected = field < lo ? lo : hi;
        warnings_.push_back("member '" + where + key + "' is " + Number(obj.at(key)) + ", outside " + Number(lo) +
                            " to " + Number(hi) + "; using " + Number(corrected));
        field = corrected;
    }
    void Read(const read_json& obj, const char* key, const std::string& where, int32_t& field) {
        if (auto* v = Find(obj, key)) {
            if (!v->is_number()) Wrong(where, key, "a whole number");
            else if (!InRange<int32_t>(*v)) Wrong(where, key, "a whole number in range");
            else if (v->is_number_integer()) field = v->get<int32_t>();
            else field = static_cast<int32_t>(v->get<double>());
        }
    }

    const read_json* Find(const read_json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    // Whether the number fits in T (a fraction is cut to a whole T): a value beyond it would wrap
    // or be undefined.
    template <class T>
    static bool InRange(const read_json& v) {
        using limits = std::numeric_limits<T>;
        if constexpr (std::is_floating_point_v<T>) {
            const double d = v.get<double>();
            return d >= limits::lowest() && d <= limits::max();
        } else {
            if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(limits::max());
            if (v.is_number_integer()) return v.get<int64_t>() >= limits::lowest() && v.get<int64_t>() <= limits::max();
            const double d = v.get<double>();
            return d > limits::lowest() - 1.0 && d < limits::max() + 1.0;
        }
    }
    template <class T>
    static std::string Number(const T& v) {
        return read_json(v).dump();
    }
    void Wrong(const std::string& where, const char* key, const char* expected) {
        warnings_.push_back("member '" + where + key + "' is not " + expected + "; keeping its default");
    }

private:
    std::vector<std::string>& warnings_;
};

}  // namespace

bool ZorlanSaveData::FromJson(const std::string& text, ZorlanSaveData& out, std::string& error,
                              std::vector<std::string>& warnings) {
    read_json j = read_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!j.is_object()) {
        error = "the top level is not a JSON object";
        return false;
    }
    ZorlanSaveData data;
    Reader r(warnings);
    r.Read(j, "lastLevel", "", data.lastLevel);
    if (auto* flock = r.Find(j, "flock")) {
        if (!flock->is_object()) {
            r.Wrong("", "flock", "an object");
        } else if (auto* ids = r.Find(*flock, "birdIds")) {
            if (!ids->is_array()) {
                r.Wrong("flock.", "birdIds", "an array");
            } else {
                for (const auto& id : *ids)
                    if (id.is_string()) data.flock.birdIds.push_back(id.get<std::string>());
                    else r.Wrong("flock.", "birdIds[]", "a string");
            }
        }
    }
    if (auto* levels = r.Find(j, "levels")) {
        if (!levels->is_array()) {
            r.Wrong("", "levels", "an array");
        } else {
            for (size_t i = 0; i < levels->size(); ++i) {
                const auto& e = (*levels)[i];
                const std::string where = "levels[" + std::to_string(i) + "].";
                if (!e.is_object()) {
                    r.Wrong("levels[" + std::to_string(i) + "]", "", "an object");
                    continue;
                }
                Level l;
                r.Read(e, "id", where, l.id);
                r.Read(e, "completed", where, l.completed);
                r.Read(e, "totalBirdsCollected", where, l.totalBirdsCollected, 0, INT32_MAX);
                r.Read(e, "timetaken", where, l.timetaken, 0.f, kMaxFloat);
                r.Read(e, "lastRating", where, l.lastRating, 0, kMaxStars);
                r.Read(e, "rating", where, l.rating, 0, kMaxStars);
                data.levels.push_back(std::move(l));
            }
        }
    }
    r.Read(j, "musicVolume", "", data.musicVolume, 0.f, 1.f);
    r.Read(j, "sfxVolume", "", data.sfxVolume, 0.f, 1.f);
    r.Read(j, "haptics", "", data.haptics, 0.f, 1.f);
    r.Read(j, "isNew", "", data.isNew);
    r.Read(j, "showedLevelPan", "", data.showedLevelPan);
    out = std::move(data);
    return true;
}

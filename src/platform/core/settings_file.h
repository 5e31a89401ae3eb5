#pragma once
// SettingsFile: a small JSON file of named sections ("display", "controls", …) holding the desktop
// settings the save file does not, e.g. { "display": { "vsync": true, "frameCap": 60 } }.
//
// Reads never fail loudly: a missing section or key, or a value of the wrong type, reads as the
// caller's default. A missing file is an empty one. An unreadable or malformed file is logged (naming
// the file and the reason), moved aside as "<name>.corrupt" (".corrupt.1", … when taken) and replaced
// by an empty one, like the save. Save() replaces the file atomically. Sections and keys this program
// does not know are kept as they were, so an older build does not drop a newer build's settings.
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path file);

    // The run's settings: "settings.json" in the data directory, loaded on first use. Every new engine
    // World starts again from the file (so tests with their own data directory get their own).
    static SettingsFile& Shared();
    static constexpr const char* kFileName = "settings.json";

    const std::filesystem::path& path() const { return path_; }

    // Replaces what is held with the file's content. Returns false (after logging and moving the bad
    // file aside) when the file exists but cannot be used; the settings are then all defaults.
    bool Load();
    // Writes every section atomically. False, with an error line naming the file, on failure.
    bool Save() const;
    // True when a Set changed something since the last Load or Save.
    bool dirty() const { return dirty_; }

    // The value at section.key as T, or `fallback` when it is missing or of another JSON type (a
    // number for arithmetic T, true/false for bool, an integer that fits for integral T).
    template <class T>
    T Get(std::string_view section, std::string_view key, T fallback) const;
    template <class T>
    void Set(std::string_view section, std::string_view key, const T& value) {
        SetJson(section, key, nlohmann::json(value));
    }

    // A whole section as JSON (an empty object when missing), for sections with a shape of their own.
    nlohmann::json Section(std::string_view section) const;
    void SetSection(std::string_view section, nlohmann::json value);

private:
    const nlohmann::json* Find(std::string_view section, std::string_view key) const;
    void SetJson(std::string_view section, std::string_view key, nlohmann::json value);
    void WarnWrongType(std::string_view section, std::string_view key) const;

    std::filesystem::path path_;
    nlohmann::json root_ = nlohmann::json::object();
    mutable bool dirty_ = false;
};

template <class T>
T SettingsFile::Get(std::string_view section, std::string_view key, T fallback) const {
    const nlohmann::json* value = Find(section, key);
    if (!value) return fallback;
    bool fits = true;
    if constexpr (std::is_same_v<T, bool>) {
        fits = value->is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (value->is_number_unsigned()) fits = value->get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<T>::max());
        else if (value->is_number_integer()) {
            const long long v = value->get<long long>();
            fits = v >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                   (v < 0 || static_cast<unsigned long long>(v) <= static_cast<unsigned long long>(std::numeric_limits<T>::max()));
        } else fits = false;
    } else if constexpr (std::is_floating_point_v<T>) {
        fits = value->is_number();
    }
    if (fits) {
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception&) {
        }
    }
    WarnWrongType(section, key);
    return fallback;
}

}  // namespace engine

/*
 * Holds the settings as one JSON object in memory, filled by Load() and written back whole by
 * Save(). Reads go through Find() and writes through SetJson() or SetSection(), which mark the
 * object dirty only when a value really changes. The shared instance is created and loaded on
 * first use and dropped by a class-wide reset.
 */
#include "platform/core/settings_file.h"

#include <optional>
#include <system_error>

#include "platform/core/class_wide.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace engine {

namespace {

// The reset is registered once, the first time the slot is asked for. After it runs the slot is
// empty and the next Shared() reads the file again, so a reference from Shared() must not be kept
// across a reset.
std::optional<SettingsFile>& SharedSlot() {
    static std::optional<SettingsFile> slot;
    static const bool registered = [] {
        detail::RegisterClassWideReset([] { SharedSlot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path file) : path_(std::move(file)) {}

SettingsFile& SettingsFile::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        slot.emplace(Files::DataDir() / kFileName);
        slot->Load();
    }
    return *slot;
}

bool SettingsFile::Load() {
    // Emptied first, so every return below that has not stored a parsed object leaves the
    // defaults.
    root_ = nlohmann::json::object();
    dirty_ = false;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // the read instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) return true;
    std::string error;
    if (auto text = Files::ReadAll(path_, &error)) {
        auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) error = "not valid JSON";
        else if (!parsed.is_object()) error = "not a JSON object";
        else {
            root_ = std::move(parsed);
            return true;
        }
    }
    auto aside = Files::MoveAside(path_, ".corrupt");
    Debug::LogError("Cannot read settings file " + path_.string() + " (" + error + "); " +
                    (aside.empty() ? std::string("it could not be moved aside") : "kept it as " + aside.string()) +
                    " and using the default settings");
    return false;
}

bool SettingsFile::Save() const {
    std::string error;
    // On failure dirty_ stays set, so a later Save() can try again.
    if (!Files::WriteAtomic(path_, root_.dump(2) + "\n", &error)) {
        Debug::LogError("Cannot write settings file " + path_.string() + ": " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

// The pointer leads into root_, so use it before the next change or Load().
const nlohmann::json* SettingsFile::Find(std::string_view section, std::string_view key) const {
    auto s = root_.find(section);
    if (s == root_.end() || !s->is_object()) return nullptr;
    auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

void SettingsFile::SetJson(std::string_view section, std::string_view key, nlohmann::json value) {
    auto& s = root_[std::string(section)];
    // A section holding something else, such as a number, is replaced by an empty object.
    if (!s.is_object()) s = nlohmann::json::object();
    auto& slot = s[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    dirty_ = true;
}

nlohmann::json SettingsFile::Section(std::string_view section) const {
    auto s = root_.find(section);
    return s != root_.end() && s->is_object() ? *s : nlohmann::json::object();
}

// Replaces the whole section: to keep unknown keys, start from what Section() returns.
void SettingsFile::SetSection(std::string_view section, nlohmann::json value) {
    auto& s = root_[std::string(section)];
    if (s == value) return;
    s = std::move(value);
    dirty_ = true;
}

void SettingsFile::WarnWrongType(std::string_view section, std::string_view key) const {
    Debug::LogWarning("Settings file " + path_.string() + ": " + std::string(section) + "." + std::string(key) +
                      " has the wrong type; using the default");
}

}  // namespace engine

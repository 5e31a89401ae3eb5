#pragma once
// Localization: the World's texts by term (World::Service), read from assets/loc/<language>.json,
// a flat JSON object of term -> text.
//
//   label = Localization::Current().Translate("Level_" + sceneName + "_Name");
//
// A term the table lacks translates to itself and logs one warning per term (per loaded table), so
// a missing text shows up once in the log and as its term on screen. A file that is missing or
// malformed is logged as an error naming the file and the reason; the table is then empty.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/world.h"

namespace engine {

class Localization : public WorldService {
public:
    static constexpr std::string_view kDefaultLanguage = "en";
    static Localization& Current();

    // Loads assets/loc/<language>.json (Files::AssetPath), replacing the table. A language name is
    // letters, digits, '-' and '_'. Values that are not strings are skipped with a warning.
    bool Load(std::string_view language);
    // The same from any file.
    bool LoadFile(const std::filesystem::path& file, std::string_view language);

    // The text for `term`; the term itself if there is none. The default language is loaded first
    // if nothing has been loaded yet.
    std::string Translate(std::string_view term);
    bool Has(std::string_view term) const;
    // The text for `term` when there is one, loading the default language first as Translate
    // does; no warning for a missing term.
    std::optional<std::string> Find(std::string_view term);

    const std::string& language() const { return language_; }
    size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    void Reset(std::string_view language);

    Table texts_;
    std::unordered_set<std::string, Hash, std::equal_to<>> warned_;
    std::string language_;
    bool loaded_ = false;  // a load was attempted, successful or not
};

}  // namespace engine

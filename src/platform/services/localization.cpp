/*
 * Fills a term-to-text table from a JSON file and answers lookups from it. Each load runs through
 * a reset that empties the table and the record of warned terms before the file is read, so a
 * failed load leaves no texts of the previous language behind. Translate and Find trigger the
 * default load on first use.
 */
#include "platform/services/localization.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace engine {

namespace {

// The name becomes part of a file path, so dots and slashes are refused: "pt-BR" passes, "../en"
// does not. The unsigned char parameter matters because std::isalnum is undefined for negative
// values.
bool ValidLanguage(std::string_view language) {
    return !language.empty() && std::all_of(language.begin(), language.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

}  // namespace

Localization& Localization::Current() { return World::current().Service<Localization>(); }

void Localization::Reset(std::string_view language) {
    texts_.clear();
    warned_.clear();
    language_ = std::string(language);
    // Set before any reading, so a failed load counts too and later lookups do not retry the file
    // each time.
    loaded_ = true;
}

bool Localization::Load(std::string_view language) {
    if (!ValidLanguage(language)) {
        Reset(language);
        Debug::LogError("Localization: '" + std::string(language) + "' is not a language name");
        return false;
    }
    return LoadFile(Files::AssetPath("loc/" + std::string(language) + ".json"), language);
}

bool Localization::LoadFile(const std::filesystem::path& file, std::string_view language) {
    Reset(language);
    std::string error;
    const std::optional<std::string> text = Files::ReadAll(file, &error);
    if (!text) {
        Debug::LogError("Localization: cannot read " + file.string() + ": " + error);
        return false;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError("Localization: " + file.string() + " is not valid JSON: " + e.what());
        return false;
    }
    if (!json.is_object()) {
        Debug::LogError("Localization: " + file.string() + " is not a JSON object of term -> text");
        return false;
    }
    for (const auto& [term, value] : json.items()) {
        if (value.is_string()) {
            texts_.emplace(term, value.get<std::string>());
        } else {
            Debug::LogWarning("Localization: " + file.string() + ": the text of '" + term +
                              "' is not a string; skipped");
        }
    }
    return true;
}

std::string Localization::Translate(std::string_view term) {
    if (!loaded_) Load(kDefaultLanguage);
    if (auto it = texts_.find(term); it != texts_.end()) return it->second;
    // insert reports true just for a term not yet in the set, which limits the warning to its
    // first miss until the next Reset.
    if (warned_.insert(std::string(term)).second)
        Debug::LogWarning("Localization: no '" + language_ + "' text for the term '" + std::string(term) + "'");
    return std::string(term);
}

// Being const, this cannot trigger the default load: before a first load it returns false for
// every term.
bool Localization::Has(std::string_view term) const { return texts_.find(term) != texts_.end(); }

std::optional<std::string> Localization::Find(std::string_view term) {
    if (!loaded_) Load(kDefaultLanguage);
    if (auto it = texts_.find(term); it != texts_.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine

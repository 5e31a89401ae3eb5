/*
 * Derives the texts shown for levels and birds. A level's scene file name serves as its identifier
 * and as part of its localization key, so renaming a scene file also changes which translation is
 * found. Bird texts are keyed by the bird's id in the same way.
 */
#include "levels/zorlan_level.h"

#include <algorithm>

#include "levels/bird_data.h"
#include "platform/services/localization.h"

std::string ZorlanLevel::sceneName() const {
    std::string path = levelScene;
    auto slash = path.find_last_of("/\\");
    if (slash != std::string::npos) path = path.substr(slash + 1);
    auto dot = path.rfind('.');
    // "Scenes/Canyon_1.scene" is "Canyon_1.scene" by now and ends as "Canyon_1". A dot in first
    // place is kept, since cutting there would leave an empty name.
    if (dot != std::string::npos && dot > 0) path = path.substr(0, dot);
    return path;
}

std::string ZorlanLevel::GetLocalizedName() const {
    if (auto text = engine::Localization::Current().Find("Level_" + sceneName() + "_Name")) return *text;
    // A level added by its files alone, before anyone has named it: its scene name, spaced.
    std::string name = sceneName();
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string ZorlanLevel::GetLocalizedLevelNumber() const {
    return engine::Localization::Current().Translate("Level") + " " + std::to_string(levelIndex);
}

std::string BirdData::GetName() const { return engine::Localization::Current().Translate("Bird_" + id() + "_Name"); }
std::string BirdData::GetDescription() const { return engine::Localization::Current().Translate("Bird_" + id() + "_Desc"); }

std::string BirdData::GetFieldLabel(int field) const {
    static const char* labels[] = {"", "Speed", "Weight", "Height", "Color"};
    // The range test keeps other field numbers from reading outside the array.
    return engine::Localization::Current().Translate(field >= 1 && field <= 4 ? labels[field] : "");
}

std::string BirdData::GetFieldValue(int field) const {
    return engine::Localization::Current().Translate("Bird_" + id() + "_Field" + std::to_string(field));
}

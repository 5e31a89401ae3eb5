#pragma once
// A level descriptor: one per scene, gameplay level or menu.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/asset.h"

class BirdData;

class ZorlanLevel : public engine::Asset {
public:
    enum class Type : int32_t { Level = 0, Menu = 1 };
    using BirdList = std::vector<BirdData*>;
    struct Bird {
        BirdData* birdType = nullptr;
    };

    Type type = Type::Level;
    std::string levelScene;  // the scene's asset path, e.g. "Scenes/Canyon_1.scene"
    std::string dataId;
    bool skippableCutscene = false;
    bool isLastLevel = false;
    ZorlanLevel* next = nullptr;
    bool cutsceneBlockPauseMenuLevelLoad = false;
    bool oneStar = false;
    bool autoPlayMusic = true;
    std::string music;
    std::string musicChase;
    std::string ambience;
    std::string ambienceStorm;
    int32_t levelIndex = 0;
    BirdList birds;
    BirdList requiredBirds;

    // The file name of levelScene without folder and extension.
    std::string sceneName() const;
    std::string id() const { return sceneName(); }
    std::string GetLocalizedName() const;
    std::string GetLocalizedLevelNumber() const;
    // "<asset name>_bird_<n>": the id of this level's collectable bird number n.
    std::string GetBirdId(int birdNum) const { return name + "_bird_" + std::to_string(birdNum); }
};

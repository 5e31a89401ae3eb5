#pragma once
// A kind of collectable bird: its id, pictures, model and localised texts.
#include <string>

#include "platform/core/asset.h"
#include "platform/core/prefab.h"
#include "platform/math/color.h"

class BirdData : public engine::Asset {
public:
    bool useNameAsId = true;
    bool isBoss = false;
    std::string manualId;
    std::string sprite;              // a picture; not used by the code
    const engine::Prefab* modelTemplate = nullptr;
    bool showEcosystem = true;
    std::string ecosystem;           // a localisation term
    std::string ecosystemSprite;
    std::string icon;
    // The procedural model this kind is drawn with, and its colours.
    std::string model = "songbird";
    engine::Color bodyColor = engine::Color::white;
    engine::Color wingColor = engine::Color::gray;
    engine::Color accentColor = engine::Color::yellow;

    std::string id() const { return useNameAsId ? name : manualId; }
    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetFieldLabel(int field) const;
    std::string GetFieldValue(int field) const;
};

struct CollectableBird {
    std::string id;
    BirdData* data = nullptr;
};

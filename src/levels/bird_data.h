#pragma once
// A kind of collectable bird: its id, pictures, model and localised texts.
#include <string>

#include "platform/core/asset.h"
#include "platform/core/prefab.h"
#include "platform/math/color.h"

// How a kind flies when chased: the defaults of every course entry of that kind (an entry's own
// members override them one by one). The values are the chased bird components' own defaults.
struct FlightTraits {
    float laneWidth = 0;  // one-metre lanes either side of the rail it wanders over
    float panSpeed = 0;   // sideways speed toward its wander target
    float minChangeLaneTime = 0, maxChangeLaneTime = 0;  // seconds between wander targets
    float maxFartDurration = 0;  // tunnel length: seconds a tunnel grows behind it
    float fartRadius = 0;        // tunnel radius about the rail
    float speedBoostSpeed = 7;   // its own boost speed
    float noiseAmount = 0.1f;    // the jitter of its model, metres
};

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
    FlightTraits flight;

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

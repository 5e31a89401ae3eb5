#pragma once
// The proportions of each procedural bird model, in units of a model about one unit long before
// its overall scale. BuildBirdModel reads them; tests compare them.
#include <string>
#include <string_view>

namespace content::birds {

enum class WingStyle { Pointed, Rounded, Fingered };

struct BirdShape {
    std::string_view model;
    float scale = 1;
    // Body: length along z, half-width and half-height at its widest.
    float bodyLength = 0.8f, bodyWidth = 0.16f, bodyHeight = 0.16f;
    // Head: radius and where its centre sits (y up, z forward from the body centre).
    float headRadius = 0.13f, headY = 0.1f, headZ = 0.38f;
    // Beak: length, base radius, tip drop (negative: hooked down), depth factor (toucan: tall).
    float beakLength = 0.12f, beakRadius = 0.04f, beakDroop = 0, beakDepth = 1;
    // Wings: inner (shoulder to elbow) and outer (elbow to tip) lengths and chords.
    float innerLength = 0.32f, innerChord = 0.26f, outerLength = 0.42f, outerChord = 0.22f;
    WingStyle wingStyle = WingStyle::Pointed;
    // Tail: length, width at its end, fork depth 0..1 (0: fan, 1: deep fork).
    float tailLength = 0.3f, tailWidth = 0.22f, tailFork = 0;
    bool earTufts = false;
    bool facialDisk = false;  // the front of the head takes the accent colour
    float belly = 0.35f;      // how much paler the underside is
    float eyeSize = 1;
};

// The shape of a model name; an unknown name gives the songbird.
const BirdShape& ShapeFor(std::string_view model);
// Whether `model` names one of the shapes, and all their names ("songbird, finch, …").
bool HasShape(std::string_view model);
std::string ShapeNames();

}  // namespace content::birds

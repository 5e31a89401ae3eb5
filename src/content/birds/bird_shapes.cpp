/*
 * Holds the proportions of the eight bird models in one fixed table and looks them up by name.
 * Each builder starts from the defaults in BirdShape and overrides only what sets its bird apart,
 * so changing a default changes every bird that doesn't override it. The lookups scan the table
 * from the front, and its first entry doubles as the fallback for unknown names.
 */
#include "content/birds/bird_shapes.h"

#include <array>

namespace content::birds {

namespace {
// Sets nothing but the name, so the defaults in BirdShape are the songbird's proportions.
BirdShape Songbird() { return BirdShape{.model = "songbird"}; }

// The chords are not set, so the finch keeps the default 0.26 and 0.22 on shorter wings, which
// makes them look broader.
BirdShape Finch() {
    BirdShape s{.model = "finch", .scale = 0.8f};
    s.bodyLength = 0.7f, s.bodyWidth = 0.18f, s.bodyHeight = 0.18f;
    s.headRadius = 0.14f, s.headY = 0.1f, s.headZ = 0.34f;
    s.beakLength = 0.09f, s.beakRadius = 0.06f;  // short and thick: a seed cracker
    s.innerLength = 0.26f, s.outerLength = 0.32f;
    s.wingStyle = WingStyle::Rounded;
    s.tailLength = 0.24f, s.tailWidth = 0.2f, s.tailFork = 0.35f;
    return s;
}

// Sizes here are before the overall scale: the body of 0.78 ends up 0.78 * 1.25 = 0.975 long.
BirdShape Owl() {
    BirdShape s{.model = "owl", .scale = 1.25f};
    s.bodyLength = 0.78f, s.bodyWidth = 0.22f, s.bodyHeight = 0.21f;
    s.headRadius = 0.19f, s.headY = 0.12f, s.headZ = 0.34f;
    s.beakLength = 0.07f, s.beakRadius = 0.035f, s.beakDroop = -0.05f;
    s.innerLength = 0.38f, s.innerChord = 0.34f, s.outerLength = 0.44f, s.outerChord = 0.3f;
    s.wingStyle = WingStyle::Rounded;
    s.tailLength = 0.2f, s.tailWidth = 0.26f;
    s.earTufts = true, s.facialDisk = true, s.eyeSize = 1.6f;
    return s;
}

// The outer wing is about 2.4 times the inner one (0.62 to 0.26), against about 1.3 times for the
// default wing.
BirdShape Swift() {
    BirdShape s{.model = "swift", .scale = 0.95f};
    s.bodyLength = 0.78f, s.bodyWidth = 0.12f, s.bodyHeight = 0.12f;
    s.headRadius = 0.1f, s.headY = 0.04f, s.headZ = 0.4f;
    s.beakLength = 0.05f, s.beakRadius = 0.025f;
    // Scythe wings: long and narrow.
    s.innerLength = 0.26f, s.innerChord = 0.18f, s.outerLength = 0.62f, s.outerChord = 0.14f;
    s.tailLength = 0.3f, s.tailWidth = 0.24f, s.tailFork = 0.8f;
    s.belly = 0.15f;
    return s;
}

// The largest scale in the table: the body comes out at 0.86 * 1.35, about 1.16 long.
BirdShape Raptor() {
    BirdShape s{.model = "raptor", .scale = 1.35f};
    s.bodyLength = 0.86f, s.bodyWidth = 0.19f, s.bodyHeight = 0.18f;
    s.headRadius = 0.13f, s.headY = 0.1f, s.headZ = 0.42f;
    s.beakLength = 0.11f, s.beakRadius = 0.045f, s.beakDroop = -0.07f;
    s.innerLength = 0.42f, s.innerChord = 0.34f, s.outerLength = 0.5f, s.outerChord = 0.3f;
    s.wingStyle = WingStyle::Fingered;
    s.tailLength = 0.34f, s.tailWidth = 0.3f;
    return s;
}

BirdShape Parrot() {
    BirdShape s{.model = "parrot", .scale = 1.1f};
    s.bodyLength = 0.74f, s.bodyWidth = 0.17f, s.bodyHeight = 0.18f;
    s.headRadius = 0.15f, s.headY = 0.12f, s.headZ = 0.36f;
    s.beakLength = 0.12f, s.beakRadius = 0.06f, s.beakDroop = -0.09f, s.beakDepth = 1.2f;
    s.innerLength = 0.3f, s.outerLength = 0.4f;
    // A long, narrow, pointed tail.
    s.tailLength = 0.62f, s.tailWidth = 0.12f, s.tailFork = -0.4f;
    s.belly = 0.15f;
    return s;
}

// The beak is more than half the body's length, 0.42 against 0.76.
BirdShape Toucan() {
    BirdShape s{.model = "toucan", .scale = 1.15f};
    s.bodyLength = 0.76f, s.bodyWidth = 0.17f, s.bodyHeight = 0.18f;
    s.headRadius = 0.14f, s.headY = 0.11f, s.headZ = 0.36f;
    // The signature banana beak.
    s.beakLength = 0.42f, s.beakRadius = 0.075f, s.beakDroop = -0.06f, s.beakDepth = 1.6f;
    s.innerLength = 0.28f, s.innerChord = 0.28f, s.outerLength = 0.32f, s.outerChord = 0.26f;
    s.wingStyle = WingStyle::Rounded;
    s.tailLength = 0.34f, s.tailWidth = 0.2f;
    s.belly = 0.1f;
    return s;
}

// The smallest scale in the table: the body comes out at 0.66 * 0.6, about 0.4 long.
BirdShape Hummingbird() {
    BirdShape s{.model = "hummingbird", .scale = 0.6f};
    s.bodyLength = 0.66f, s.bodyWidth = 0.12f, s.bodyHeight = 0.12f;
    s.headRadius = 0.12f, s.headY = 0.06f, s.headZ = 0.34f;
    // A needle beak almost as long as the body is wide several times over.
    s.beakLength = 0.34f, s.beakRadius = 0.018f, s.beakDroop = -0.02f;
    s.innerLength = 0.16f, s.innerChord = 0.18f, s.outerLength = 0.46f, s.outerChord = 0.15f;
    s.tailLength = 0.22f, s.tailWidth = 0.18f, s.tailFork = 0.2f;
    return s;
}

// Built on the first call and kept until the program ends, so references handed out by ShapeFor
// stay valid. The songbird must stay first because ShapeFor falls back to the front entry. A new
// bird needs its builder listed here and the array size raised.
const std::array<BirdShape, 8>& Table() {
    static const std::array<BirdShape, 8> table{Songbird(), Finch(), Owl(), Swift(), Raptor(), Parrot(), Toucan(), Hummingbird()};
    return table;
}
}  // namespace

const BirdShape& ShapeFor(std::string_view model) {
    for (const BirdShape& s : Table())
        if (s.model == model) return s;
    // The fallback hides a misspelt name, so callers that must reject one ask HasShape first, as
    // LoadBirdKinds does.
    return Table().front();
}

bool HasShape(std::string_view model) {
    for (const BirdShape& s : Table())
        if (s.model == model) return true;
    return false;
}

std::string ShapeNames() {
    std::string names;
    // The separator goes before each name except the first, so the list has no trailing comma.
    for (const BirdShape& s : Table()) names += (names.empty() ? "" : ", ") + std::string(s.model);
    return names;
}

}  // namespace content::birds

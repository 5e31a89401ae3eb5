/*
 * Builds the complete settings of a level's ground and sky, one preset per biome, and derives
 * stormy versions from them. ForBiome turns a name into a style by calling a preset and, for storm
 * names, passing the result through Storm, which recolours a copy. Fields a preset leaves alone
 * keep the defaults of TerrainStyle. Styles are returned by value and nothing is shared, so a
 * caller may alter its own. The names accepted by IsBiomeName and ForBiome are two separate lists
 * that must be kept in step.
 */
#include "content/world/terrain_style.h"

#include <string>

#include "content/world/low_poly.h"
#include "platform/core/log.h"

namespace content::world {

using engine::Color;

namespace {
// A string that does not parse gives magenta, so a mistyped colour shows up on screen instead of
// stopping the build.
Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(Color::magenta); }

// A storm tone: desaturated, darker, a little towards slate blue.
Color Stormy(const Color& c, float darken = 0.72f) {
    // Greying comes first, so the slate mixed in afterwards keeps its full tint; the result is 88%
    // shaded colour and 12% slate.
    const Color grey = Desaturate(c, 0.4f);
    return Color::Lerp(Shade(grey, darken), Hex("#3E4A5C"), 0.12f);
}
}  // namespace

TerrainStyle TerrainStyle::Forest() {
    TerrainStyle s;
    s.name = "forest";
    s.biome = Biome::Forest;
    s.hillHeight = 42;
    // An upper limit, not a promise: PlaceScatter makes four tries per wanted item, here 1360, and
    // may end with fewer.
    s.scatterCount = 340;
    s.ground.meadow = Hex("#8DB552");
    s.ground.low = Hex("#6E9F45");
    s.ground.high = Hex("#4A8039");
    s.ground.rock = Hex("#8C8675");
    s.ground.crest = Hex("#A7B866");
    s.ground.bank = Hex("#B9A778");
    s.ground.water = Hex("#4FA3B8");
    s.ground.foliage = Hex("#2F7A45");
    s.ground.foliageDark = Hex("#1F5C3A");
    s.ground.trunk = Hex("#6B4A30");
    s.sky.top = Hex("#4F9BE0");
    s.sky.horizon = Hex("#CFE7F2");
    s.sky.bottom = Hex("#A9C9A0");
    s.sky.exponent = 0.55f;
    s.sky.ambientSky = Hex("#6F8FAE");
    s.sky.ambientEquator = Hex("#7E8C78");
    s.sky.ambientGround = Hex("#3E4730");
    s.sky.fog = Hex("#C6E0EC");
    s.sky.fogDensity = 0.0028f;
    s.sky.sun = Hex("#FFF1D6");
    s.sky.sunIntensity = 0.82f;
    s.sky.sunAngles = {42, -35, 0};
    return s;
}

TerrainStyle TerrainStyle::Canyon() {
    TerrainStyle s;
    s.name = "canyon";
    s.biome = Biome::Canyon;
    s.hillHeight = 70;
    s.scatterCount = 90;
    // Half of this, 22 m, is kept clear on either side of the course. Scatter stands further off
    // still: a hoodoo of scale 1 needs 22 + 4.5 + 4 = 30.5 m.
    s.corridorWidth = 44;
    s.ground.meadow = Hex("#E2B27A");
    s.ground.low = Hex("#D99A62");
    s.ground.high = Hex("#C98452");
    s.ground.rock = Hex("#B8643F");
    s.ground.crest = Hex("#D8A86E");
    s.ground.bands = {Hex("#B5553A"), Hex("#D27A48"), Hex("#E9B27C"), Hex("#C4623F"),
                      Hex("#F0C999"), Hex("#A84A34"), Hex("#DC8D58")};
    s.ground.bank = Hex("#C9A070");
    s.ground.water = Hex("#4F9DB0");
    s.ground.foliage = Hex("#7F9A4E");
    s.ground.foliageDark = Hex("#5F7A3E");
    s.ground.trunk = Hex("#6E5138");
    s.sky.top = Hex("#3D86D6");
    s.sky.horizon = Hex("#F6D9B4");
    s.sky.bottom = Hex("#D8A578");
    s.sky.exponent = 0.5f;
    s.sky.ambientSky = Hex("#7389A8");
    s.sky.ambientEquator = Hex("#9A8068");
    s.sky.ambientGround = Hex("#5A3A28");
    s.sky.fog = Hex("#F1D5B2");
    s.sky.fogDensity = 0.0026f;
    s.sky.sun = Hex("#FFE2BC");
    s.sky.sunIntensity = 0.85f;
    s.sky.sunAngles = {38, 40, 0};
    return s;
}

TerrainStyle TerrainStyle::Jungle() {
    TerrainStyle s;
    s.name = "jungle";
    s.biome = Biome::Jungle;
    s.hillHeight = 36;
    s.scatterCount = 240;
    s.corridorWidth = 42;
    s.ground.meadow = Hex("#5E9A3A");
    s.ground.low = Hex("#4A8C36");
    s.ground.high = Hex("#2E6E2C");
    s.ground.rock = Hex("#5A6446");
    s.ground.crest = Hex("#4F8F36");
    s.ground.bank = Hex("#9C8458");
    s.ground.water = Hex("#2A7F86");
    s.ground.foliage = Hex("#3E9A36");
    s.ground.foliageDark = Hex("#1F6A2C");
    s.ground.trunk = Hex("#5A4430");
    s.sky.top = Hex("#3E9AD0");
    s.sky.horizon = Hex("#D4F0E2");
    s.sky.bottom = Hex("#9CCB9A");
    s.sky.exponent = 0.6f;
    s.sky.ambientSky = Hex("#6E96A0");
    s.sky.ambientEquator = Hex("#6F8A68");
    s.sky.ambientGround = Hex("#2E4424");
    s.sky.fog = Hex("#C4E3D4");
    s.sky.fogDensity = 0.0032f;
    s.sky.sun = Hex("#FFF1CC");
    s.sky.sunIntensity = 0.85f;
    s.sky.sunAngles = {50, -60, 0};
    return s;
}

TerrainStyle TerrainStyle::Storm(const TerrainStyle& base) {
    // The biome, sizes, scatter count and sun angles carry over, so the land keeps its form and
    // only its look changes.
    TerrainStyle s = base;
    // Forest gives "storm", canyon "storm_canyon". The name is part of the terrain's mesh names,
    // which keeps stormy meshes apart from clear ones. Pass a clear style: a second pass would
    // darken the palette again and yield "storm_storm", which ForBiome does not know.
    s.name = base.name == "forest" ? "storm" : "storm_" + base.name;
    s.storm = true;
    GroundPalette& g = s.ground;
    for (Color* c : {&g.meadow, &g.low, &g.high, &g.rock, &g.crest, &g.bank, &g.water, &g.foliage, &g.foliageDark,
                     &g.trunk})
        *c = Stormy(*c);
    for (Color& c : g.bands) c = Stormy(c);
    // From here the sky is set outright, so storms look alike over every biome; only fog density
    // still depends on the base.
    s.sky.top = Hex("#4A5566");
    s.sky.horizon = Hex("#98A2AC");
    s.sky.bottom = Hex("#6E7780");
    s.sky.exponent = 0.8f;
    s.sky.ambientSky = Hex("#66717F");
    s.sky.ambientEquator = Hex("#5A6068");
    s.sky.ambientGround = Hex("#2C3034");
    s.sky.fog = Hex("#8E98A2");
    // Forest fog goes from 0.0028 to 0.00378.
    s.sky.fogDensity = base.sky.fogDensity * 1.35f;
    s.sky.sun = Hex("#C9D2DE");
    s.sky.sunIntensity = 0.45f;
    s.sky.cloud = Hex("#7D8590");
    // Must follow the colour's assignment, which would overwrite the alpha.
    s.sky.cloud.a = 0.92f;
    s.sky.cloudGlow = 0.12f;
    return s;
}

// Matches whole names, case included; a name missing here may still work in ForBiome, and the
// reverse would fall back to forest.
bool TerrainStyle::IsBiomeName(std::string_view name) {
    for (std::string_view known : {"forest", "canyon", "jungle", "storm", "storm_forest", "storm_canyon", "storm_jungle"})
        if (name == known) return true;
    return false;
}

TerrainStyle TerrainStyle::ForBiome(std::string_view name) {
    if (name == "forest") return Forest();
    if (name == "canyon") return Canyon();
    if (name == "jungle") return Jungle();
    // Both spellings give a style named "storm", so the name returned can differ from the one
    // asked for.
    if (name == "storm" || name == "storm_forest") return Storm(Forest());
    if (name == "storm_canyon") return Storm(Canyon());
    if (name == "storm_jungle") return Storm(Jungle());
    engine::Debug::LogWarning("Unknown biome \"" + std::string(name) + "\": using the forest");
    return Forest();
}

}  // namespace content::world

#include "content/world/terrain_style.h"

#include <string>

#include "content/world/low_poly.h"
#include "platform/core/log.h"

namespace content::world {

using engine::Color;

namespace {
Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(Color::magenta); }

// A storm tone: desaturated, darker, a little towards slate blue.
Color Stormy(const Color& c, float darken = 0.62f) {
    const Color grey = Desaturate(c, 0.55f);
    return Color::Lerp(Shade(grey, darken), Hex("#3E4A5C"), 0.12f);
}
}  // namespace

TerrainStyle TerrainStyle::Forest() {
    TerrainStyle s;
    s.name = "forest";
    s.biome = Biome::Forest;
    s.hillHeight = 42;
    s.scatterCount = 420;
    s.ground.meadow = Hex("#9CC25A");
    s.ground.low = Hex("#79AE4B");
    s.ground.high = Hex("#4F8A3C");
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
    s.sky.ambientSky = Hex("#9FC3E6");
    s.sky.ambientEquator = Hex("#B8C9B0");
    s.sky.ambientGround = Hex("#5E6B45");
    s.sky.fog = Hex("#C6E0EC");
    s.sky.fogDensity = 0.0032f;
    s.sky.sun = Hex("#FFF1D6");
    s.sky.sunIntensity = 0.85f;
    s.sky.sunAngles = {42, -35, 0};
    return s;
}

TerrainStyle TerrainStyle::Canyon() {
    TerrainStyle s;
    s.name = "canyon";
    s.biome = Biome::Canyon;
    s.hillHeight = 70;
    s.scatterCount = 90;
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
    s.sky.ambientSky = Hex("#9DBBE0");
    s.sky.ambientEquator = Hex("#E0B990");
    s.sky.ambientGround = Hex("#8A5A3C");
    s.sky.fog = Hex("#F1D5B2");
    s.sky.fogDensity = 0.0028f;
    s.sky.sun = Hex("#FFE7C4");
    s.sky.sunIntensity = 0.9f;
    s.sky.sunAngles = {38, 40, 0};
    return s;
}

TerrainStyle TerrainStyle::Jungle() {
    TerrainStyle s;
    s.name = "jungle";
    s.biome = Biome::Jungle;
    s.hillHeight = 36;
    s.scatterCount = 300;
    s.corridorWidth = 42;
    s.ground.meadow = Hex("#6FAE3E");
    s.ground.low = Hex("#4E9A38");
    s.ground.high = Hex("#2F7A2E");
    s.ground.rock = Hex("#5F6B4A");
    s.ground.crest = Hex("#5C9E3A");
    s.ground.bank = Hex("#A89060");
    s.ground.water = Hex("#2E9C9A");
    s.ground.foliage = Hex("#3FA33A");
    s.ground.foliageDark = Hex("#237A2E");
    s.ground.trunk = Hex("#5E4630");
    s.sky.top = Hex("#3E9AD0");
    s.sky.horizon = Hex("#D4F0E2");
    s.sky.bottom = Hex("#9CCB9A");
    s.sky.exponent = 0.6f;
    s.sky.ambientSky = Hex("#A8D4D8");
    s.sky.ambientEquator = Hex("#A6C69A");
    s.sky.ambientGround = Hex("#3F5E2E");
    s.sky.fog = Hex("#CBE9DA");
    s.sky.fogDensity = 0.0036f;
    s.sky.sun = Hex("#FFF4D2");
    s.sky.sunIntensity = 0.85f;
    s.sky.sunAngles = {50, -60, 0};
    return s;
}

TerrainStyle TerrainStyle::Storm(const TerrainStyle& base) {
    TerrainStyle s = base;
    s.name = base.name == "forest" ? "storm" : "storm_" + base.name;
    s.storm = true;
    GroundPalette& g = s.ground;
    for (Color* c : {&g.meadow, &g.low, &g.high, &g.rock, &g.crest, &g.bank, &g.water, &g.foliage, &g.foliageDark,
                     &g.trunk})
        *c = Stormy(*c);
    for (Color& c : g.bands) c = Stormy(c);
    s.sky.top = Hex("#4A5566");
    s.sky.horizon = Hex("#98A2AC");
    s.sky.bottom = Hex("#6E7780");
    s.sky.exponent = 0.8f;
    s.sky.ambientSky = Hex("#8A96A6");
    s.sky.ambientEquator = Hex("#7C848C");
    s.sky.ambientGround = Hex("#3C4248");
    s.sky.fog = Hex("#8E98A2");
    s.sky.fogDensity = base.sky.fogDensity * 1.5f;
    s.sky.sun = Hex("#C9D2DE");
    s.sky.sunIntensity = 0.45f;
    return s;
}

TerrainStyle TerrainStyle::ForBiome(std::string_view name) {
    if (name == "forest") return Forest();
    if (name == "canyon") return Canyon();
    if (name == "jungle") return Jungle();
    if (name == "storm" || name == "storm_forest") return Storm(Forest());
    if (name == "storm_canyon") return Storm(Canyon());
    if (name == "storm_jungle") return Storm(Jungle());
    engine::Debug::LogWarning("Unknown biome \"" + std::string(name) + "\": using the forest");
    return Forest();
}

}  // namespace content::world

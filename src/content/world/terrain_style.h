#pragma once
// TerrainStyle: everything that makes one biome look like itself — the ground's shape around the
// course, its palette, what grows on it, and the sky and light above it. The named styles are the
// game's biomes; level content may tune any field before building.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace content::world {

enum class Biome { Forest, Canyon, Jungle };

struct GroundPalette {
    engine::Color meadow;  // the valley floor along the course
    engine::Color low;     // slopes just above the floor
    engine::Color high;    // hill tops
    engine::Color rock;    // steep faces
    engine::Color crest;   // the highest ground
    std::vector<engine::Color> bands;  // layered rock, bottom up (canyon walls); empty: none
    engine::Color bank;    // river banks and beds
    engine::Color water;
    engine::Color foliage, foliageDark, trunk;
};

struct SkyLook {
    // The gradient sky: straight up, at the horizon, straight down.
    engine::Color top, horizon, bottom;
    float exponent = 0.6f;
    // Hemisphere ambient light.
    engine::Color ambientSky, ambientEquator, ambientGround;
    engine::Color fog;
    float fogDensity = 0.0035f;  // squared-exponential law, per metre
    engine::Color sun;
    float sunIntensity = 1.0f;
    engine::Vector3 sunAngles{45, -30, 0};  // the sun light's rotation (Euler degrees)
    // Clouds: their colour (alpha: how see-through) and how much they glow of themselves.
    engine::Color cloud{0.96f, 0.97f, 1.0f, 0.88f};
    float cloudGlow = 0.5f;
};

struct TerrainStyle {
    std::string name = "forest";  // names the biome's assets ("World/Sky/forest", …)
    Biome biome = Biome::Forest;
    bool storm = false;

    // Shape. The grid is cellSize metres a cell, drawn in chunks of chunkCells × chunkCells cells
    // (at most 64), reaching `extent` metres past the course on every side.
    float cellSize = 8;
    int chunkCells = 16;
    float extent = 160;
    // The corridor kept clear around the course: inside corridorWidth (full width, centred on the
    // course) the ground lies at least clearanceHeight below the course.
    float corridorWidth = 40;
    float clearanceHeight = 10;
    float hillHeight = 40;   // how high the ground rises away from the corridor
    int scatterCount = 200;  // trees, rocks or mesas tried (some are turned away)

    GroundPalette ground;
    SkyLook sky;

    static TerrainStyle Forest();
    static TerrainStyle Canyon();
    static TerrainStyle Jungle();
    // A darker, desaturated `base` under a grey sky with denser fog and a dim sun.
    static TerrainStyle Storm(const TerrainStyle& base);
    // "forest", "canyon", "jungle"; "storm" is the forest in a storm, "storm_canyon" and
    // "storm_jungle" the others. An unknown name gives the forest (logged as a warning).
    static TerrainStyle ForBiome(std::string_view name);
    // Whether ForBiome knows `name` ("storm_forest" too).
    static bool IsBiomeName(std::string_view name);
};

}  // namespace content::world

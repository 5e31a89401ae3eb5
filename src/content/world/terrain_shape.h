#pragma once
// TerrainShape: the height and colour of the ground of one biome, as functions of the place. The
// heights are relative to the corridor floor (the course height less the clearance): at or below
// 0 along the corridor, rising into hills, walls and mesas away from it.
#include <cstdint>

#include "content/world/course_path.h"
#include "content/world/terrain_style.h"
#include "platform/math/color.h"
#include "platform/math/random.h"

namespace content::world {

class TerrainShape {
public:
    TerrainShape(const TerrainStyle& style, uint64_t seed);

    // Height above the corridor floor at (x, z), whose nearest course point is `near`, `border`
    // metres inside the edge of the ground. The corridor itself is cut by the terrain builder.
    float Height(float x, float z, const CoursePoint& near, float border) const;
    // The colour of a facet `rel` metres above the corridor floor, `distance` metres from the
    // course sideways, whose normal has the upward component `normalY`.
    engine::Color Colour(float rel, float distance, float normalY, float x, float z, engine::RandomStream& rng) const;
    // Jungle rivers: half the width of the water along the course (0 for the other biomes), and
    // the water's height above the corridor floor.
    float riverHalfWidth() const;
    static constexpr float kWaterLevel = -1.2f;

    // Smooth noise in 0..1 at a place, from this shape's seed (octaves of Perlin noise).
    float Noise(float x, float z, float scale, int octaves = 1) const;

private:
    float ForestHeight(float x, float z, float d, float beyond) const;
    float CanyonHeight(float x, float z, float beyond, float along) const;
    float JungleHeight(float x, float z, float d, float beyond) const;

    const TerrainStyle& style_;
    float ox_, oz_;  // noise offsets from the seed
};

}  // namespace content::world

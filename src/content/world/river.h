#pragma once
// The jungle's river: a flat ribbon of water along the course, lying in the valley's river bed.
#include <string>

#include "content/world/course_path.h"
#include "content/world/low_poly.h"
#include "content/world/terrain_style.h"

namespace content::world {

// The water surface `halfWidth` metres either side of `path`, `depth` below the corridor floor
// (the course height less the clearance), in a few strips across so its facets catch the light.
LowPolyMesh RiverMesh(const CoursePath& path, const TerrainStyle& style, float halfWidth, float depth);

}  // namespace content::world

#pragma once
// The game's procedural world art: biome styles, terrain, sky and light, and the course props.
#include "content/world/biome_look.h"
#include "content/world/props.h"
#include "content/world/terrain.h"
#include "content/world/terrain_style.h"

#pragma once
// The menus' icons, drawn white so that an Image's colour tints them, and the four ecosystem
// badges of the flock viewer, drawn in their biome's colours.
#include <string_view>
#include <vector>

#include "content/icons/painter.h"

namespace content::icons {

// Every name PaintMenuIcon knows: "icon_pause", "icon_play", "icon_settings", "icon_lock",
// "icon_close", "icon_check", "icon_music", "icon_sound", "icon_vibration", "icon_restart",
// "icon_map", "icon_home", "icon_skip", "icon_flock", "icon_back", "icon_plus", "icon_minus",
// "icon_hand", and the badges "ecosystem_forest", "ecosystem_canyon", "ecosystem_jungle",
// "ecosystem_storm".
const std::vector<std::string_view>& MenuIconNames();

// Paints the icon called `name` over the painter's square; false for a name it does not know.
bool PaintMenuIcon(Painter& painter, std::string_view name);

}  // namespace content::icons

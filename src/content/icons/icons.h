#pragma once
// The game's icons as sprite assets, so that any Image names them: each bird kind's `icon`, the
// menus' icons (menu_icons.h) and the ecosystem badges. They are painted once on the CPU into one
// atlas texture, so the UI draws every icon of a screen in a single batch.
#include <string>

namespace content::icons {

constexpr int kIconSize = 128;  // pixels per icon in the atlas
inline const std::string kAtlasName = "UI/IconAtlas";

// Paints and registers every icon in the current World (again only once per World). Bird kinds
// must be registered first. A kind without an ecosystemSprite gets the badge of its ecosystem
// term ("Ecosystem_Forest" shows "ecosystem_forest").
void RegisterIcons();

}  // namespace content::icons

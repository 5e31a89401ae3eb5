#pragma once
// Small builders for UI objects, so scene and host code reads as a layout.
#include <string>

#include "platform/core/game_object.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content::ui {

// The rect every screen keeps whole on every window shape, in canvas units: 1080 wide like the
// phone's frame, but only 1250 high, so a landscape or square window still shows all of it at a
// readable size. Centred panels fit in it; what the phone shows beyond it is anchored to the edges.
inline constexpr engine::Vector2 kSafeArea{1080, 1250};
// The smallest text the screens use, in canvas units: 12 pixels or more on a 400 x 400 window.
inline constexpr int kMinFontSize = 38;

// A screen-space canvas (scaled to fit the safe area) under `parent`.
engine::Canvas* Canvas(engine::Transform* parent, std::string name, int sortingOrder);

// A rect in its parent: anchors, then a pixel offset and size in reference units.
engine::RectTransform* Rect(engine::Transform* parent, std::string name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 anchoredPosition = {0, 0}, engine::Vector2 sizeDelta = {0, 0});
// A rect filling its parent.
engine::RectTransform* FullRect(engine::Transform* parent, std::string name);
// A centred rect of a given size at an offset from the parent's centre.
engine::RectTransform* CentredRect(engine::Transform* parent, std::string name, engine::Vector2 offset, engine::Vector2 size);

engine::Image* Image(engine::RectTransform* rect, engine::Color color, engine::Image::Shape shape = engine::Image::Shape::Solid);
engine::Text* Label(engine::RectTransform* rect, std::string text, int fontSize, engine::Color color = engine::Color::white,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An image showing the icon sprite `sprite` (see content/icons, registered here if they are not
// yet), not taking pointer hits.
engine::Image* Icon(engine::RectTransform* rect, std::string sprite, engine::Color color = engine::Color::white);
// A rounded button with a centred label; the button's object carries `name` for scripts. With an
// `icon`, icon and label centre together, the icon on the left.
engine::Button* Button(engine::Transform* parent, std::string name, std::string label, engine::Vector2 offset,
                       engine::Vector2 size, engine::Color color, std::string icon = {});
// A rounded button showing only an icon ("<name>_Icon"), for corners and steppers.
engine::Button* IconButton(engine::Transform* parent, std::string name, std::string icon, engine::Vector2 offset,
                           engine::Vector2 size, engine::Color color);
// A full-screen group (for fades and panels) holding a solid image of `color`.
engine::CanvasGroup* FullScreenGroup(engine::Transform* parent, std::string name, engine::Color color, float alpha);

}  // namespace content::ui

#pragma once
// Image: a graphic that fills its rect with a sprite or a procedural shape, tinted by `color`.
//
// The art of this game is drawn from shapes: `shape` picks the outline (an Icon draws the
// procedural icon named by `sprite`). With type Filled only the fillAmount share of the shape is
// drawn, along fillMethod from fillOrigin; fillAmount is read clamped to 0..1.
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class Shape { Solid, Rounded, Circle, Star, Arrow, Icon };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Name of the sprite asset (or of the icon, for Shape::Icon); empty for a plain shape.
    std::string sprite;
    Type type = Type::Simple;
    Shape shape = Shape::Solid;
    // Corner radius of Shape::Rounded, in canvas units.
    float cornerRadius = 16;
    // For Shape::Arrow: the direction it points, in degrees counter-clockwise from +x.
    float arrowAngle = 0;
    bool preserveAspect = false;
    // With useGradient on, the colour runs from `color` at the bottom edge to `gradientEnd` at the
    // top edge, or from the left edge to the right one when gradientHorizontal (both tint a
    // sprite, both fade with the canvas groups).
    bool useGradient = false;
    bool gradientHorizontal = false;
    Color gradientEnd = Color::white;

    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;

    // The share actually drawn: fillAmount clamped to 0..1 for Filled images, else 1.
    float drawnFill() const;
};

}  // namespace engine

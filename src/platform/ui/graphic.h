#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). CanvasRenderer: the per-object
// draw state that game code asks for the alpha its canvas groups pass down.
//
// A graphic draws in `color` faded by its groups (visibleColor()). raycastTarget decides whether
// it takes pointer hits; see ui_raycast.h. Every graphic gets a CanvasRenderer when it wakes.
#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace engine {

class Canvas;
class RectTransform;

class CanvasRenderer : public Component {
public:
    // The product of the alphas of the canvas groups over this object.
    float GetInheritedAlpha() const;
};

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    // A state tint multiplied into the colour as drawn (hover, press, focus); white by default.
    Color stateTint = Color::white;

    // The object's RectTransform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;
    // The nearest Canvas on this object or above it, or nullptr.
    Canvas* canvas() const;
    float inheritedAlpha() const;
    // The colour as drawn: tinted by stateTint, alpha multiplied by the groups' alpha.
    Color visibleColor() const;

    // Adds the CanvasRenderer; a subclass that overrides Awake calls this first.
    void Awake() override;

protected:
    Graphic() = default;
};

}  // namespace engine

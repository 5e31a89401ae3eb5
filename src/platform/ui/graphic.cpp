/*
 * Works out a graphic's canvas, alpha and drawn colour from the hierarchy on each call, storing
 * none of them, so a new parent or group shows at the next query.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float CanvasRenderer::GetInheritedAlpha() const { return CanvasGroup::EffectiveAlpha(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

float Graphic::inheritedAlpha() const { return CanvasGroup::EffectiveAlpha(gameObject()); }

Color Graphic::visibleColor() const {
    // Own alpha 0.8, tint 0.5 and groups 0.5 give 0.2; the groups leave red, green and blue alone.
    Color c{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    c.a *= inheritedAlpha();
    return c;
}

void Graphic::Awake() {
    if (!GetComponent<CanvasRenderer>()) gameObject().AddComponent<CanvasRenderer>();
}

}  // namespace engine

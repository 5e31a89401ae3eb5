/*
 * Measures the row or column in one pass over the children and places it in a second. Both passes
 * must skip the same children, or the block would no longer be centred.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void LayoutGroup::Arrange() {
    const bool horizontal = axis == Axis::Horizontal;
    float total = 0;
    int count = 0;
    for (Transform* child : transform().children()) {
        auto* rt = RectTransform::Of(*child);
        if (!rt || !child->gameObject().activeSelf()) continue;
        total += horizontal ? rt->sizeDelta.x : rt->sizeDelta.y;
        ++count;
    }
    if (count == 0) return;
    total += spacing * float(count - 1);
    // Sizes 100 and 50 with spacing 10 total 160: the pen starts at -80 and the centres land at
    // -30 and 55.
    float pen = -total * 0.5f;
    for (Transform* child : transform().children()) {
        auto* rt = RectTransform::Of(*child);
        if (!rt || !child->gameObject().activeSelf()) continue;
        const float extent = horizontal ? rt->sizeDelta.x : rt->sizeDelta.y;
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        const float centre = pen + extent * 0.5f;
        // y points up, so a column's offsets are negated to run downwards.
        rt->anchoredPosition = horizontal ? Vector2{centre, 0} : Vector2{0, -centre};
        pen += extent + spacing;
    }
}

}  // namespace engine

#pragma once
// UiRaycast: which UI graphics a pointer at a screen point lands on, top-most first.
//
// This is the seam between the pointer event system and the UI data: a graphic is hit when it is
// active and enabled, has raycastTarget on, sits under an enabled root Canvas (and no disabled
// canvas in between), no canvas group above it has blocksRaycasts off, and the point lies inside
// its rect. The top-most is the one drawn last: higher canvas sortingOrder first (later canvases
// win a tie), then later in the hierarchy.
#include <vector>

#include "platform/math/vector2.h"

namespace engine {

class Graphic;

struct UiRaycast {
    // Screen point in pixels, origin bottom-left. The pointers are only good until the next change
    // of the scene; look them up again each time.
    static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);
    static Graphic* TopMost(const Vector2& screenPoint);
};

}  // namespace engine

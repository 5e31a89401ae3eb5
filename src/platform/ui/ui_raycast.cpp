#include "platform/ui/ui_raycast.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

constexpr Rect kNoRect{0, 0, 0, 0};

// What a child needs of its parent to place itself and the pointer, carried down the walk so no
// graphic works out its chain to the canvas again.
struct Placed {
    Vector3 point;   // the pointer in this object's local space
    bool pointOk;    // false where a zero scale collapses the chain
    Rect container;  // the rectangle this object lays its children out in
    Rect rect;       // its own rectangle (RectTransforms only)
    bool blocks;     // its canvas groups let pointer hits land here
};

// The enabled groups on `go` and whether they let hits land; ignoreParentGroups ends the chain.
bool BlocksRaycasts(const GameObject& go, bool parentBlocks) {
    bool on = true, ignoreParents = false;
    for (auto& c : go.components())
        if (auto* g = GameObject::As<CanvasGroup>(c.get()); g && g->enabled()) {
            on = on && g->blocksRaycasts;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
    return on && (ignoreParents || parentBlocks);
}

// A child below the root canvas, placed from its parent's values (rect_transform.h's layout).
Placed PlaceChild(const Transform& t, const Placed& parent, const Vector3& screenPoint) {
    Placed p{};
    p.blocks = BlocksRaycasts(t.gameObject(), parent.blocks);
    if (const RectTransform* r = RectTransform::Of(t)) {
        p.pointOk = parent.pointOk && r->FromParentPoint(parent.point, parent.container, p.point);
        p.rect = p.container = r->RectIn(parent.container);
        return p;
    }
    // A plain Transform in a UI tree lays nothing out and takes the pointer in its world space.
    p.point = t.InverseTransformPoint(screenPoint);
    p.pointOk = std::isfinite(p.point.x) && std::isfinite(p.point.y) && std::isfinite(p.point.z);
    p.rect = p.container = kNoRect;
    return p;
}

// Depth-first in draw order; appends every graphic under the point.
void Collect(const GameObject& go, const Placed& placed, const Vector3& screenPoint, bool anyIgnoresParents,
             std::vector<Graphic*>& hits) {
    if (!go.activeInHierarchy()) return;
    // A hidden panel (its group lets hits through) takes none anywhere below, unless some group
    // could turn hits back on there.
    if (!placed.blocks && !anyIgnoresParents) return;
    if (auto* c = go.GetComponent<Canvas>(); c && !c->enabled()) return;
    if (placed.pointOk && placed.blocks && placed.rect.Contains(Vector2{placed.point.x, placed.point.y}))
        for (auto& c : go.components()) {
            auto* g = GameObject::As<Graphic>(c.get());
            if (g && g->enabled() && g->raycastTarget && g->rectTransform()) hits.push_back(g);
        }
    for (Transform* child : go.transform().children())
        Collect(child->gameObject(), PlaceChild(*child, placed, screenPoint), screenPoint, anyIgnoresParents, hits);
}

}  // namespace

std::vector<Graphic*> UiRaycast::RaycastAll(const Vector2& screenPoint) {
    const std::vector<Canvas*> roots = CanvasRegistry::Get().Roots();

    std::vector<Graphic*> hits;  // in draw order
    const Vector3 point{screenPoint.x, screenPoint.y, 0};
    const bool anyIgnoresParents = CanvasGroup::AnyIgnoresParentGroups();
    for (Canvas* c : roots) {
        const Rect canvasRect = c->localRect();
        const Placed root{c->ScreenToCanvas(point), true, canvasRect, canvasRect,
                          CanvasGroup::EffectiveBlocksRaycasts(c->gameObject())};
        Collect(c->gameObject(), root, point, anyIgnoresParents, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UiRaycast::TopMost(const Vector2& screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine

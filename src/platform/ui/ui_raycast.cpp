#include "platform/ui/ui_raycast.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

// Depth-first in draw order; appends every graphic under the point.
void Collect(const GameObject& go, const Vector2& point, std::vector<Graphic*>& hits) {
    if (!go.activeInHierarchy()) return;
    if (auto* c = go.GetComponent<Canvas>(); c && !c->enabled()) return;
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->ContainsScreenPoint(point)) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(go)) continue;
        hits.push_back(g);
    }
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), point, hits);
}

}  // namespace

std::vector<Graphic*> UiRaycast::RaycastAll(const Vector2& screenPoint) {
    const std::vector<Canvas*> roots = CanvasRegistry::Get().Roots();

    std::vector<Graphic*> hits;  // in draw order
    for (Canvas* c : roots) Collect(c->gameObject(), screenPoint, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UiRaycast::TopMost(const Vector2& screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine

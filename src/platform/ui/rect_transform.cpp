/*
 * Computes UI rectangles and converts points on demand, caching nothing: each query climbs to a
 * root canvas, a plain Transform or a parentless rect, then works back down. The parent's
 * rectangle yields a size, then a pivot position, and points pass through that placement together
 * with rotation and scale. ToScreen and FromScreen are inverses, so a change to a step in one must
 * be mirrored in the other, or hits would miss what is seen.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

constexpr Rect kNoRect{0, 0, 0, 0};

// The rectangle children of `t` lay out in.
Rect ContainerRect(const Transform& t) {
    if (const Canvas* c = detail::RootCanvasOn(t)) return c->localRect();
    if (auto* r = RectTransform::Of(t)) return r->rect();
    return kNoRect;
}

Vector3 To3(const Vector2& v) { return {v.x, v.y, 0}; }

// A point in `t`'s local space, in screen pixels.
Vector3 ToScreen(const Transform& t, const Vector3& p) {
    if (const Canvas* c = detail::RootCanvasOn(t)) {
        const Rect screen = Canvas::pixelRect();
        return To3(screen.center()) + p * c->scaleFactor();
    }
    if (auto* r = RectTransform::Of(t)) {
        // Scale comes first, then rotation, then the shift to the pivot's place; FromParentPoint
        // undoes them in reverse.
        const Vector3 inParent = To3(r->pivotInParent()) + r->localRotation * Vector3::Scale(r->localScale, p);
        return r->parent() ? ToScreen(*r->parent(), inParent) : inParent;
    }
    // A plain Transform ends the climb: its own world space is taken as the screen, and nothing
    // above it is examined here.
    return t.TransformPoint(p);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A screen point in `t`'s local space; false when a zero scale collapses the chain.
bool FromScreen(const Transform& t, const Vector3& screenPoint, Vector3& local) {
    if (const Canvas* c = detail::RootCanvasOn(t)) {
        local = c->ScreenToCanvas(screenPoint);
        return true;
    }
    if (auto* r = RectTransform::Of(t)) {
        Vector3 inParent = screenPoint;
        // The ancestors are undone first, from the top down, so the point is in the parent's space
        // before this rect's own step is undone.
        if (r->parent() && !FromScreen(*r->parent(), screenPoint, inParent)) return false;
        return r->FromParentPoint(inParent, r->parent() ? ContainerRect(*r->parent()) : kNoRect, local);
    }
    local = t.InverseTransformPoint(screenPoint);
    return Finite(local);
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

namespace {

Vector2 LimitedSize(const RectTransform& r, const Rect& container) {
    // The limit applies after anchors and sizeDelta: a 1080 wide parent, anchors 0 to 1 and
    // sizeDelta -40 give 1040, which a maxSize of 600 cuts to 600.
    Vector2 size = Vector2::Scale(container.size(), r.anchorMax - r.anchorMin) + r.sizeDelta;
    if (r.maxSize.x > 0) size.x = std::min(size.x, r.maxSize.x);
    if (r.maxSize.y > 0) size.y = std::min(size.y, r.maxSize.y);
    return size;
}

// Moves `at` (the pivot, `size` around it) along one axis so [lo, hi] holds the rect.
float KeepInside(float at, float pivot, float size, float lo, float hi) {
    // Handled first because the bounds of the clamp below would cross. With pivot 0, size 300 and
    // a range of -100 to 100 the pivot goes to -150, so the rect spans -150 to 150.
    if (size >= hi - lo) return (lo + hi) * 0.5f + (pivot - 0.5f) * size;
    // The bounds leave room for the rect on both sides of its pivot: size 40 with pivot 0.5 in
    // -100 to 100 keeps the pivot within -80 to 80.
    return std::clamp(at, lo + pivot * size, hi - (1 - pivot) * size);
}

}  // namespace

Rect RectTransform::rect() const {
    // A root canvas takes its rectangle from the screen, so the anchors and sizeDelta on its own
    // object have no effect here.
    if (const Canvas* c = detail::RootCanvasOn(*this)) return c->localRect();
    return RectIn(parent() ? ContainerRect(*parent()) : kNoRect);
}

Rect RectTransform::RectIn(const Rect& container) const {
    const Vector2 size = LimitedSize(*this, container);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::pivotInParent() const { return PivotIn(parent() ? ContainerRect(*parent()) : kNoRect); }

Vector2 RectTransform::PivotIn(const Rect& container) const {
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    Vector2 at = container.min() + Vector2::Scale(container.size(), anchor) + anchoredPosition;
    // Without a parent the container is an empty rectangle at the origin, and keeping inside it
    // would discard anchoredPosition.
    if (keepInsideParent && parent()) {
        // The limited size is needed here, since maxSize may have made the rect small enough to
        // fit.
        const Vector2 size = LimitedSize(*this, container);
        at.x = KeepInside(at.x, pivot.x, size.x, container.xMin(), container.xMax());
        at.y = KeepInside(at.y, pivot.y, size.y, container.yMin(), container.yMax());
    }
    return at;
}

bool RectTransform::FromParentPoint(const Vector3& inParent, const Rect& container, Vector3& local) const {
    const Vector3 s = localScale;
    // A zero x or y scale flattens the rect and cannot be undone. A zero z scale is harmless for
    // flat UI and simply yields z 0 below.
    if (s.x == 0 || s.y == 0) return false;
    const Vector3 unrotated = Quaternion::Inverse(localRotation) * (inParent - To3(PivotIn(container)));
    local = {unrotated.x / s.x, unrotated.y / s.y, s.z == 0 ? 0 : unrotated.z / s.z};
    // Dividing by a tiny scale can still overflow, so a result that is not finite also counts as
    // collapsed.
    return Finite(local);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {ToScreen(*this, {r.xMin(), r.yMin(), 0}), ToScreen(*this, {r.xMin(), r.yMax(), 0}),
            ToScreen(*this, {r.xMax(), r.yMax(), 0}), ToScreen(*this, {r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    for (const Vector3& c : corners) {
        lo = Vector2::Min(lo, {c.x, c.y});
        hi = Vector2::Max(hi, {c.x, c.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::LocalToScreenPoint(const Vector2& local) const {
    const Vector3 p = ToScreen(*this, To3(local));
    return {p.x, p.y};
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) const {
    Vector3 p;
    if (!FromScreen(*this, To3(screenPoint), p)) return false;
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace engine

#pragma once
// RectTransform: the Transform of a UI element, a rectangle placed inside its parent's rectangle.
//
// Layout, in the parent's units (y up):
//   size         = parent size × (anchorMax − anchorMin) + sizeDelta
//   anchor point = parent rect min + parent size × (anchorMin + (anchorMax − anchorMin) × pivot)
//   the pivot sits at anchor point + anchoredPosition
// Then two optional limits, for layouts that must suit every screen shape:
//   maxSize          a size above it is cut down to it, per axis (0: no limit), so a stretched
//                    rect can be a column of at most that width in a wide parent
//   keepInsideParent the pivot moves (least it has to) so the rect lies inside its parent's;
//                    a rect larger than the parent is centred on it instead
// rect() is relative to the pivot; localScale and localRotation (about z) apply about the pivot.
// localPosition is not used by the layout: place UI elements with anchoredPosition.
//
// The chain ends at a root Canvas, whose rectangle is the whole screen in canvas units (canvas.h),
// so every "screen" value here is in pixels with the origin at the bottom-left, like the pointer.
// A rect with no Canvas above has a parent size of zero and its parent Transform's world space
// as its screen.
//
// Add one with go->AddComponent<RectTransform>() (it replaces the object's Transform) or make a
// new UI object with RectTransform::Create.
#include <array>
#include <string>

#include "platform/core/transform.h"
#include "platform/math/geometry.h"
#include "platform/math/vector2.h"

namespace engine {

class RectTransform final : public Transform {
public:
    // `t` as a RectTransform, or nullptr (by its exact type: no cast search).
    static RectTransform* Of(Transform& t) { return t.isExactly<RectTransform>() ? static_cast<RectTransform*>(&t) : nullptr; }
    static const RectTransform* Of(const Transform& t) {
        return t.isExactly<RectTransform>() ? static_cast<const RectTransform*>(&t) : nullptr;
    }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 maxSize{0, 0};
    bool keepInsideParent = false;

    // A new object carrying a RectTransform, under `parent` (keeping local values).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Where the pivot sits in the parent's local space.
    Vector2 pivotInParent() const;
    // The corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned screen rectangle around the corners.
    Rect screenRect() const;
    Vector2 LocalToScreenPoint(const Vector2& local) const;
    // The screen point in this rect's local space (relative to the pivot). False when a scale
    // of zero somewhere in the chain makes the rect collapse (it can be hit nowhere). Exact for
    // rotations about z, the only ones screen-space UI uses.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The same layout one step at a time, for walks down the tree that carry the parent's values
    // along instead of working them out again for every child (the UI raycast). `container` is the
    // rectangle the parent lays its children out in; `inParent` a point in the parent's space.
    // They give what rect(), pivotInParent() and ScreenPointToLocalPoint give, to the bit.
    Rect RectIn(const Rect& container) const;
    Vector2 PivotIn(const Rect& container) const;
    bool FromParentPoint(const Vector3& inParent, const Rect& container, Vector3& local) const;

    // Anchors to the parent's corners with no margin: the rect fills its parent.
    void StretchToParent();
};

}  // namespace engine

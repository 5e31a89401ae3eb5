/*
 * Works out how many screen pixels one canvas unit covers and keeps the list of enabled canvases.
 * The canvas size, its rectangle and point conversion all divide by the scaler's factor, which is
 * computed afresh from the screen size on each call. Canvases join the registry when enabled and
 * leave it when disabled; Roots filters that list by ancestry and orders it by sortingOrder.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/math/mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (screen.x <= 0 || screen.y <= 0) return 1.f;
    // The smaller ratio wins so the area fits on both axes: 1920x1080 over 960x720 gives min(2,
    // 1.5) = 1.5.
    if (uiScaleMode == ScaleMode::FitSafeArea)
        return safeArea.x > 0 && safeArea.y > 0 ? std::min(screen.x / safeArea.x, screen.y / safeArea.y) : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // Blending the logarithms keeps a half-way match fair: a screen twice as wide and half as
    // tall as the reference gets a factor of 1 at 0.5.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
    return scaler.ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

Rect Canvas::localRect() const {
    const Vector2 sz = size();
    // The origin is the canvas centre, so 800x600 gives {-400, -300, 800, 600}.
    return {-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
}

Rect Canvas::pixelRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

Vector3 Canvas::ScreenToCanvas(const Vector3& screenPoint) const {
    const Vector2 centre = pixelRect().center();
    // z is divided by the factor too, though its origin does not shift.
    return (screenPoint - Vector3{centre.x, centre.y, 0}) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    // No early exit: the last match is the outermost canvas.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) top = c;
    return top;
}

void Canvas::OnEnable() {
    auto& all = CanvasRegistry::Get().canvases_;
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Canvas::OnDisable() {
    // Looks up without assuming a world or registry exists; lacking either, there is no list to
    // leave.
    World* world = World::currentOrNull();
    if (auto* registry = world ? world->FindService<CanvasRegistry>() : nullptr) std::erase(registry->canvases_, this);
}

// The returned list is a reused buffer, refilled by the next call. Equal sortingOrder values keep
// the order in which the canvases were enabled.
const std::vector<Canvas*>& CanvasRegistry::Roots() {
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots_.push_back(c);
    // A stable insertion sort: a handful of canvases, and no buffer to allocate every frame.
    for (size_t i = 1; i < roots_.size(); ++i)
        for (size_t k = i; k > 0 && roots_[k - 1]->sortingOrder > roots_[k]->sortingOrder; --k)
            std::swap(roots_[k - 1], roots_[k]);
    return roots_;
}

namespace detail {
// A nested canvas gives null, just like no canvas.
Canvas* RootCanvasOn(const Transform& t) {
    auto* c = t.gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
}  // namespace detail

}  // namespace engine

#pragma once
// Canvas: the root of a screen-space UI tree.
//
// A root canvas (no Canvas on any ancestor) covers the whole screen, whatever its own transform
// says: its rectangle is the screen divided by scaleFactor(), centred on the screen, so its
// children lay out in canvas units and land in screen pixels. The scaler turns the reference
// resolution into that factor. A Canvas below another one is an ordinary rect of its parent's tree.
//
// Canvases draw (and take pointer hits) in sortingOrder, the higher on top; inside one canvas,
// later objects in the hierarchy draw over earlier ones.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/world.h"
#include "platform/math/geometry.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

struct CanvasScaler {
    // FitSafeArea: the largest factor at which a safeArea-sized rect (in canvas units) still fits
    // the screen whole, so every window shape shows it: a portrait phone is scaled by its width, a
    // landscape or square window by its height. The canvas is then at least safeArea in both
    // directions; what lies beyond is extra room at the sides or above and below.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitSafeArea };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 2280};
    // 0 scales with the screen width, 1 with its height; between, a logarithmic blend of the two.
    float matchWidthOrHeight = 0;
    // The factor used by ConstantPixelSize.
    float scaleFactor = 1;
    // The rect FitSafeArea keeps whole on every screen.
    Vector2 safeArea{1080, 1250};

    // Screen pixels per canvas unit on a screen of this size (1 for an empty screen).
    float ScaleFor(const Vector2& screenSize) const;
};

class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;
    CanvasScaler scaler;

    // Screen pixels per canvas unit, from the current screen size.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    // The root rectangle in canvas units, around its centre: what the children lay out in.
    Rect localRect() const;
    // The screen in pixels.
    static Rect pixelRect();
    // A screen point (pixels) in the root rectangle's units, around its centre.
    Vector3 ScreenToCanvas(const Vector3& screenPoint) const;

    // No Canvas on any ancestor object.
    bool isRootCanvas() const;
    // The top-most Canvas of this one's chain (itself when it is a root).
    Canvas* rootCanvas();

    void OnEnable() override;
    void OnDisable() override;
};

// The canvases enabled on active objects, kept by the canvases themselves as they are enabled and
// disabled, so drawing and pointer hits never search the scene for them.
class CanvasRegistry : public WorldService {
public:
    static CanvasRegistry& Get() { return World::current().Service<CanvasRegistry>(); }
    // In the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The root ones in drawing order: by sortingOrder, then the order they were enabled in
    // (worked out on each call, as parents and sorting orders change freely).
    const std::vector<Canvas*>& Roots();

private:
    friend class Canvas;
    std::vector<Canvas*> canvases_, roots_;
};

namespace detail {
// The root canvas carried by this transform's object, or nullptr.
Canvas* RootCanvasOn(const Transform& t);
}  // namespace detail

}  // namespace engine

#pragma once
// Painter: a small CPU rasteriser for the game's procedural icons. Shapes are signed distance
// functions in icon units (0..1 across the square, y up, negative inside), filled with
// anti-aliased edges and composited over what is already there; an erasing fill cuts holes.
#include <functional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace content::icons {

using engine::Color;
using engine::Vector2;

// A signed distance in icon units: negative inside the shape.
using Sdf = std::function<float(Vector2)>;

// The shapes icons are made of.
float SdCircle(Vector2 p, Vector2 centre, float radius);
// An ellipse with `radii`, turned by `degrees` counter-clockwise (a close approximation).
float SdEllipse(Vector2 p, Vector2 centre, Vector2 radii, float degrees = 0);
// A thick segment with round ends.
float SdCapsule(Vector2 p, Vector2 a, Vector2 b, float radius);
float SdRoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius, float degrees = 0);
// Any simple polygon, in either winding.
float SdPolygon(Vector2 p, const std::vector<Vector2>& points);
// A circular arc of `radius` from `fromDegrees` to `toDegrees` (counter-clockwise), `halfWidth`
// thick, with round ends.
float SdArc(Vector2 p, Vector2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth);

class Painter {
public:
    explicit Painter(int size);
    int size() const { return size_; }
    // Back to fully transparent.
    void Clear();

    // Fills the shape in `color`, only looking at pixels inside [boxMin, boxMax] (icon units).
    void Fill(const Sdf& shape, Color color, Vector2 boxMin = {0, 0}, Vector2 boxMax = {1, 1});
    // Removes the shape from what is painted (alpha is scaled down by its coverage).
    void Erase(const Sdf& shape, Vector2 boxMin = {0, 0}, Vector2 boxMax = {1, 1});
    // Puts a rim `width` icon units wide in `color` around (and under) everything painted.
    void Outline(float width, Color color);

    // The colour at a pixel (straight alpha), row 0 at the bottom.
    Color At(int x, int y) const;
    // Writes the square into an RGBA atlas `atlasWidth` pixels wide with its bottom-left at
    // (x0, y0). Transparent pixels take the colour of the nearest painted ones, so filtering and
    // mipmaps never pull a dark fringe into the edges.
    void CopyTo(std::vector<engine::Color32>& atlas, int atlasWidth, int x0, int y0) const;

private:
    // Distance in pixels from each pixel to the nearest one at least half covered (0 there).
    std::vector<float> DistanceToPaint() const;
    template <class Blend>
    void Cover(const Sdf& shape, Vector2 boxMin, Vector2 boxMax, Blend blend);
    int size_;
    std::vector<Color> premultiplied_;
};

}  // namespace content::icons

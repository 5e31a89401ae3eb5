#include "content/birds/bird_parts.h"

#include <algorithm>
#include <vector>

namespace content::birds {

using engine::Color;
using engine::Vector3;

namespace {
const Color kEye{0.06f, 0.05f, 0.05f, 1};

Color Pale(const Color& c, float amount) { return Color::Lerp(c, Color::white, amount); }
Color Dark(const Color& c, float amount) { return Color::Lerp(c, Color::black, amount); }
}  // namespace

LowPolyMesh BodyMesh(const BirdShape& s, const BirdColors& c) {
    // Tail end to chest; the widest ring sits a little behind the middle.
    const float t[] = {0.0f, 0.16f, 0.42f, 0.66f, 0.86f, 1.0f};
    // Shares of bodyWidth and bodyHeight, one per entry of t: the three tables and the loop count
    // of six go together. In a finch 0.7 long, the full-size ring at t 0.42 lies at z = -0.35 +
    // 0.294 = -0.056. The last radius is 0, which closes the chest to a point.
    const float r[] = {0.28f, 0.72f, 1.0f, 0.96f, 0.72f, 0.0f};
    const float y[] = {0.1f, 0.0f, -0.04f, 0.0f, 0.08f, 0.18f};
    const Color back = c.body, belly = Pale(c.body, s.belly);
    std::vector<Ring> rings;
    for (int i = 0; i < 6; ++i)
        rings.push_back({{0, y[i] * s.bodyHeight, -0.5f * s.bodyLength + t[i] * s.bodyLength},
                         r[i] * s.bodyWidth, r[i] * s.bodyHeight, back, belly});
    LowPolyMesh m;
    m.Loft(rings, 8);
    return m;
}

LowPolyMesh HeadMesh(const BirdShape& s, const BirdColors& c) {
    const float R = s.headRadius;
    const Color top = c.body, under = Pale(c.body, s.belly);
    // A facial disk recolours just the two front rings, from 0.7 R to the tip.
    const Color face = s.facialDisk ? c.accent : top;
    const Color faceUnder = s.facialDisk ? c.accent : under;
    LowPolyMesh m;
    m.Loft({{{0, 0, -R}, 0, 0, top, under},
            {{0, 0.02f * R, -0.55f * R}, 0.83f * R, 0.83f * R, top, under},
            {{0, 0.02f * R, 0.15f * R}, 0.99f * R, 0.97f * R, top, under},
            {{0, 0, 0.7f * R}, 0.72f * R, 0.7f * R, face, faceUnder},
            {{0, 0, R}, 0, 0, face, faceUnder}},
           7);
    // Each eye is a short spike whose base starts at 0.93 R, a little inside the head's radius.
    // For an owl e is 0.17 * 0.19 * 1.6, about 0.05.
    const float e = 0.17f * R * s.eyeSize;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 dir = Vector3{side * 0.78f, 0.28f, 0.56f}.normalized();
        m.Spike(dir * (R * 0.93f), dir, e, e * 0.6f, 3, kEye);
        if (s.earTufts) m.Spike({side * 0.55f * R, 0.72f * R, 0.05f * R}, {side * 0.35f, 1, -0.1f}, 0.2f * R, 0.55f * R, 3, Dark(c.body, 0.25f));
    }
    return m;
}

LowPolyMesh BeakMesh(const BirdShape& s, const BirdColors& c) {
    const float L = s.beakLength, b = s.beakRadius, d = s.beakDroop;
    const Color upper = c.accent, lower = Dark(c.accent, 0.25f);
    LowPolyMesh m;
    // The middle ring takes only a quarter of the droop at 55% of the length, so the beak curves
    // instead of slanting. A toucan's centre line drops 0.015 by z 0.231 and 0.06 at the tip, z
    // 0.42.
    m.Loft({{{0, 0, 0}, b, b * s.beakDepth, upper, lower},
            {{0, 0.25f * d, 0.55f * L}, 0.6f * b, 0.6f * b * s.beakDepth, upper, lower},
            {{0, d, L}, 0, 0, upper, lower}},
           5);
    return m;
}

LowPolyMesh TailMesh(const BirdShape& s, const BirdColors& c) {
    const float L = s.tailLength, w = s.tailWidth;
    // A negative fork is a point in the middle (a long tapering tail).
    const float middle = -L * (1 - s.tailFork);
    LowPolyMesh m;
    // The outer corners stay at -L while the fork moves the middle point: a swift (L 0.3, fork
    // 0.8) is notched up to -0.06, a parrot (L 0.62, fork -0.4) runs out to -0.868.
    m.Plate({{0.22f * w, 0, 0}, {0.5f * w, 0, -L}, {0, 0, middle}, {-0.5f * w, 0, -L},
             {-0.22f * w, 0, 0}},
            0.015f, c.wing, Pale(c.wing, 0.2f));
    return m;
}

namespace {
std::vector<Vector3> Side(std::vector<Vector3> leftOutline, bool right) {
    return right ? MirrorX(std::move(leftOutline)) : leftOutline;
}

// Wings are drawn broader than the shapes' chords: a bird seen from behind, as the chase shows
// the player, reads by its wings' area.
constexpr float kChordFill = 1.3f;

// Feather tips along a trailing edge (the polyline `edge`, walked from end to end): `count` small
// closed plates, each a point sticking out backwards (-z) by `length` from its stretch of the edge.
void Feathers(LowPolyMesh& m, const std::vector<Vector3>& edge, int count, float length, const engine::Color& top,
              const engine::Color& bottom) {
    std::vector<float> at{0};
    for (size_t i = 1; i < edge.size(); ++i) at.push_back(at.back() + (edge[i] - edge[i - 1]).magnitude());
    auto point = [&](float d) {
        size_t i = 1;
        while (i + 1 < edge.size() && at[i] < d) ++i;
        const float span = std::max(at[i] - at[i - 1], 1e-6f);
        return Vector3::Lerp(edge[i - 1], edge[i], (d - at[i - 1]) / span);
    };
    for (int k = 0; k < count; ++k) {
        // Each base starts a little inside the wing, so the tips grow out of it without a seam.
        const Vector3 a = point(at.back() * static_cast<float>(k) / static_cast<float>(count)) + Vector3{0, 0, 0.25f * length};
        const Vector3 b = point(at.back() * static_cast<float>(k + 1) / static_cast<float>(count)) + Vector3{0, 0, 0.25f * length};
        const Vector3 tip = (a + b) * 0.5f + Vector3{0, 0, -length};
        m.Plate({a, b, tip}, 0.1f * length, top, bottom);
    }
}
// Left wing outlines in the x-z plane, extending along -x from the joint.
std::vector<Vector3> OuterOutline(const BirdShape& s) {
    const float L = s.outerLength, c = s.outerChord;
    switch (s.wingStyle) {
        case WingStyle::Rounded:
            return {{0, 0, 0.6f * c}, {-0.6f * L, 0, 0.6f * c}, {-0.95f * L, 0, 0.3f * c}, {-L, 0, -0.1f * c},
                    {-0.8f * L, 0, -0.45f * c}, {0, 0, -0.4f * c}};
        case WingStyle::Fingered:
            // Spread primaries: the notched tip of a soaring bird.
            return {{0, 0, 0.6f * c},         {-0.7f * L, 0, 0.6f * c},  {-L, 0, 0.45f * c},
                    {-0.84f * L, 0, 0.22f * c}, {-L, 0, 0.06f * c},      {-0.82f * L, 0, -0.1f * c},
                    {-0.94f * L, 0, -0.3f * c}, {-0.6f * L, 0, -0.45f * c}, {0, 0, -0.4f * c}};
        case WingStyle::Pointed:
        default:
            return {{0, 0, 0.6f * c}, {-0.6f * L, 0, 0.45f * c}, {-L, 0, -0.1f * c}, {-0.55f * L, 0, -0.45f * c},
                    {0, 0, -0.4f * c}};
    }
}
}  // namespace

LowPolyMesh InnerWingMesh(const BirdShape& s, const BirdColors& c, bool right) {
    const float L = s.innerLength, root = s.innerChord * kChordFill, tip = s.outerChord * kChordFill;
    LowPolyMesh m;
    // A raised ridge: the covert feathers' hump, which catches the light in facets.
    m.Plate(Side({{0, 0, 0.5f * root}, {-L, 0, 0.6f * tip}, {-L, 0, -0.4f * tip}, {0, 0, -0.5f * root}}, right), 0.22f * root,
            c.wing, Pale(c.wing, 0.3f));
    // The secondaries: a row of feather tips along the trailing edge.
    Feathers(m, Side({{0, 0, -0.5f * root}, {-L, 0, -0.4f * tip}}, right), 3, 0.2f * root, Dark(c.wing, 0.1f),
             Pale(c.wing, 0.25f));
    return m;
}

LowPolyMesh OuterWingMesh(const BirdShape& s, const BirdColors& c, bool right) {
    std::vector<Vector3> outline = OuterOutline(s);
    for (Vector3& p : outline) p.z *= kChordFill;
    const float chord = s.outerChord * kChordFill;
    LowPolyMesh m;
    m.Plate(Side(outline, right), 0.18f * chord, Dark(c.wing, 0.18f), Pale(c.wing, 0.15f));
    // The primaries: longer feather tips along the hand's trailing edge, from the wingtip in.
    const auto tip = std::min_element(outline.begin(), outline.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    const std::vector<Vector3> edge(tip, outline.end());
    Feathers(m, Side(edge, right), 4, 0.28f * chord, Dark(c.wing, 0.3f), Pale(c.wing, 0.1f));
    return m;
}

LowPolyMesh FeetMesh(const BirdShape& s, const BirdColors& c) {
    const Color claw = Color::Lerp(c.accent, Color{0.3f, 0.27f, 0.25f, 1}, 0.55f);
    // The legs begin at the origin, the hip, and reach down by h, so BirdPoser can scale y to make
    // them grow out of the body.
    const float h = 0.5f * s.bodyHeight;
    LowPolyMesh m;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.4f * s.bodyWidth;
        m.Box({x, -0.5f * h, 0}, {0.03f, h, 0.03f}, claw);
        m.Box({x, -h, 0.03f}, {0.05f, 0.02f, 0.1f}, claw);
    }
    return m;
}

}  // namespace content::birds

/*
 * Draws the menu icons and ecosystem badges as combinations of signed distances in a unit square
 * with y pointing up. Within a shape, min joins parts, max keeps their overlap, and max with a
 * negated distance cuts a piece out. Table maps each name to its paint function, MenuIconNames
 * lists the keys, and PaintMenuIcon looks one up and runs it. Each function layers its Fill and
 * Erase calls, so their order decides what ends up on top.
 */
#include "content/icons/menu_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/math/mathf.h"

namespace content::icons {

namespace {

const Color kWhite = Color::white;

using Paint = std::function<void(Painter&)>;

// Angles run counter-clockwise from +x, the same convention as SdArc, so a point made here can sit
// exactly on an arc's end.
Vector2 Polar(Vector2 centre, float radius, float degrees) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    return centre + Vector2{std::cos(a), std::sin(a)} * radius;
}

// A polygon with its corners rounded by `round`.
Sdf Rounded(std::vector<Vector2> pts, float round) {
    // Subtracting `round` moves the edge outward, so the result is larger than its corner points:
    // the play triangle's left side at 0.34 is drawn at 0.29. The closure owns the points, because
    // it outlives this call.
    return [pts = std::move(pts), round](Vector2 p) { return SdPolygon(p, pts) - round; };
}

void Gear(Painter& g) {
    const Vector2 c{0.5f, 0.5f};
    g.Fill([=](Vector2 p) {
        float d = SdCircle(p, c, 0.29f);
        for (int i = 0; i < 8; ++i) {
            const float deg = i * 45.f;
            d = std::min(d, SdRoundedBox(p, Polar(c, 0.33f, deg), {0.075f, 0.07f}, 0.025f, deg));
        }
        return d;
    }, kWhite);
    // The hole needs Erase, since another Fill could only add paint.
    g.Erase([=](Vector2 p) { return SdCircle(p, c, 0.125f); });
}

void Lock(Painter& g) {
    // The legs stand at 0.5 - 0.17 and 0.5 + 0.17, exactly under the ends of the half ring, and
    // share its half-width of 0.055, so the joints don't show. They stop at y 0.45, inside the
    // body, whose top is at 0.56.
    g.Fill([](Vector2 p) {
        const float shackle = std::min({SdArc(p, {0.5f, 0.58f}, 0.17f, 0, 180, 0.055f),
                                        SdCapsule(p, {0.33f, 0.58f}, {0.33f, 0.45f}, 0.055f),
                                        SdCapsule(p, {0.67f, 0.58f}, {0.67f, 0.45f}, 0.055f)});
        return std::min(shackle, SdRoundedBox(p, {0.5f, 0.34f}, {0.28f, 0.22f}, 0.06f));
    }, kWhite);
    g.Erase([](Vector2 p) {
        return std::min(SdCircle(p, {0.5f, 0.38f}, 0.055f), SdRoundedBox(p, {0.5f, 0.29f}, {0.025f, 0.08f}, 0.02f));
    });
}

// The cone's narrow end spans y 0.38 to 0.62, the same as the box behind it, and begins at x 0.28,
// inside the box's right edge at 0.33. The two sound waves are arcs around the middle of the
// square, crossing the +x direction, hence the negative start angles.
void Speaker(Painter& g) {
    g.Fill([](Vector2 p) {
        return std::min(SdRoundedBox(p, {0.24f, 0.5f}, {0.09f, 0.12f}, 0.02f),
                        SdPolygon(p, {{0.28f, 0.38f}, {0.52f, 0.17f}, {0.52f, 0.83f}, {0.28f, 0.62f}}) - 0.015f);
    }, kWhite);
    g.Fill([](Vector2 p) {
        return std::min(SdArc(p, {0.5f, 0.5f}, 0.16f, -45, 45, 0.04f), SdArc(p, {0.5f, 0.5f}, 0.3f, -48, 48, 0.04f));
    }, kWhite);
}

// The second note is the first moved by (0.38, 0.08), and the beam climbs by the same 0.08. Its
// ends, 0.37 and 0.82, match the outer sides of the stems: 0.405 - 0.035 and 0.785 + 0.035. Moving
// a note therefore means moving its head, stem and beam corners together.
void Notes(Painter& g) {
    g.Fill([](Vector2 p) {
        float d = std::min(SdEllipse(p, {0.3f, 0.27f}, {0.12f, 0.085f}, 20), SdEllipse(p, {0.68f, 0.35f}, {0.12f, 0.085f}, 20));
        d = std::min({d, SdCapsule(p, {0.405f, 0.29f}, {0.405f, 0.76f}, 0.035f), SdCapsule(p, {0.785f, 0.37f}, {0.785f, 0.84f}, 0.035f)});
        return std::min(d, SdPolygon(p, {{0.37f, 0.7f}, {0.82f, 0.78f}, {0.82f, 0.9f}, {0.37f, 0.82f}}));
    }, kWhite);
}

void Vibration(Painter& g) {
    g.Fill([](Vector2 p) {
        // The negated inner box cuts the screen out of the phone within the same distance, so no
        // separate Erase is needed.
        const float phone = std::max(SdRoundedBox(p, {0.5f, 0.5f}, {0.16f, 0.3f}, 0.06f),
                                     -SdRoundedBox(p, {0.5f, 0.52f}, {0.1f, 0.21f}, 0.02f));
        float d = std::min(phone, SdCircle(p, {0.5f, 0.26f}, 0.025f));
        // The left arcs mirror the right ones about the vertical: -28 to 28 becomes 180 - 28 = 152
        // to 180 + 28 = 208. The start has to stay the smaller angle, because SdArc sweeps
        // counter-clockwise from it.
        for (float side : {-1.f, 1.f})
            d = std::min(d, std::min(SdArc(p, {0.5f, 0.5f}, 0.27f, side > 0 ? -28 : 152, side > 0 ? 28 : 208, 0.03f),
                                     SdArc(p, {0.5f, 0.5f}, 0.38f, side > 0 ? -22 : 158, side > 0 ? 22 : 202, 0.03f)));
        return d;
    }, kWhite);
}

void Restart(Painter& g) {
    g.Fill([](Vector2 p) {
        // The ring covers 270 degrees and leaves a quarter open between 345 and 75. The arrowhead
        // is placed at the 75 degree end, about (0.57, 0.76), and points right into that opening,
        // so changing the start angle here means changing it in `tip` too.
        const float arc = SdArc(p, {0.5f, 0.5f}, 0.27f, 75, 345, 0.06f);
        const Vector2 tip = Polar({0.5f, 0.5f}, 0.27f, 75);
        return std::min(arc, SdPolygon(p, {tip + Vector2{-0.02f, 0.15f}, tip + Vector2{0.17f, 0}, tip + Vector2{-0.02f, -0.15f}}));
    }, kWhite);
}

// The walls reach up to y 0.58, above the roof's lower edge at 0.5, so the two overlap.
void Home(Painter& g) {
    g.Fill([](Vector2 p) {
        return std::min(SdPolygon(p, {{0.12f, 0.5f}, {0.5f, 0.86f}, {0.88f, 0.5f}}) - 0.02f,
                        SdRoundedBox(p, {0.5f, 0.36f}, {0.25f, 0.22f}, 0.03f));
    }, kWhite);
    // The door's bottom is at 0.25 - 0.12 = 0.13, just below the walls' at 0.14, so the opening
    // runs out through the floor instead of leaving a thin sill.
    g.Erase([](Vector2 p) { return SdRoundedBox(p, {0.5f, 0.25f}, {0.07f, 0.12f}, 0.02f); });
}

// The triangle's upper corners are about 0.224 from the circle's centre, inside its radius of
// 0.24, so they don't stick out where the round head narrows to the point.
void Pin(Painter& g) {
    g.Fill([](Vector2 p) {
        return std::min(SdCircle(p, {0.5f, 0.6f}, 0.24f), SdPolygon(p, {{0.3f, 0.5f}, {0.5f, 0.1f}, {0.7f, 0.5f}}));
    }, kWhite);
    g.Erase([](Vector2 p) { return SdCircle(p, {0.5f, 0.61f}, 0.1f); });
}

// Three gliding birds, the flock.
void Flock(Painter& g) {
    g.Fill([](Vector2 p) {
        // Starts at a full square's width, which counts as outside, and is lowered by each wing
        // stroke.
        float d = 1;
        const struct {
            Vector2 at;
            float size;
        } birds[] = {{{0.29f, 0.6f}, 0.24f}, {{0.74f, 0.72f}, 0.18f}, {{0.6f, 0.33f}, 0.21f}};
        // Each bird a gull's "m": two wings rising from the body to a crook, then dipping to the tip.
        for (const auto& b : birds) {
            // The fixed part keeps small birds from becoming too thin: the half-width is 0.04 at
            // size 0.24 and still 0.034 at size 0.18.
            const float w = b.size * 0.1f + 0.016f;
            for (float side : {-1.f, 1.f}) {
                // For the first bird's right wing the crook is at about (0.39, 0.71) and the tip
                // at (0.53, 0.63). Both strokes share the crook, whose round caps make a smooth
                // bend.
                const Vector2 crook = b.at + Vector2{side * b.size * 0.42f, b.size * 0.45f};
                const Vector2 tip = b.at + Vector2{side * b.size, b.size * 0.12f};
                d = std::min({d, SdCapsule(p, b.at, crook, w), SdCapsule(p, crook, tip, w)});
            }
        }
        return d;
    }, kWhite);
}

// The fingers start at y 0.42, well inside the palm, which reaches 0.54. They stand 0.1 apart with
// a radius of 0.048, so only a 0.004 seam separates them; a slightly larger radius would fuse them
// into one block.
void Hand(Painter& g) {
    g.Fill([](Vector2 p) {
        float d = SdRoundedBox(p, {0.5f, 0.36f}, {0.2f, 0.18f}, 0.09f);
        const float xs[] = {0.35f, 0.45f, 0.55f, 0.65f};
        const float tops[] = {0.7f, 0.8f, 0.78f, 0.68f};
        for (int i = 0; i < 4; ++i) d = std::min(d, SdCapsule(p, {xs[i], 0.42f}, {xs[i], tops[i]}, 0.048f));
        return std::min(d, SdCapsule(p, {0.3f, 0.32f}, {0.18f, 0.5f}, 0.05f));
    }, kWhite);
}

// A round badge in the biome's colour holding a pale picture of it.
void Badge(Painter& g, Color ground) {
    // Has to be painted before the scene, since this opaque disc would cover anything already
    // there. The translucent ring on top of it, from radius 0.42 to 0.47, lightens the ground
    // colour into a border.
    g.Fill([](Vector2 p) { return SdCircle(p, {0.5f, 0.5f}, 0.47f); }, ground);
    g.Fill([](Vector2 p) { return std::max(SdCircle(p, {0.5f, 0.5f}, 0.47f), -SdCircle(p, {0.5f, 0.5f}, 0.42f)); },
           Color{1, 1, 1, 0.35f});
}

void Forest(Painter& g) {
    Badge(g, {0.2f, 0.48f, 0.27f, 1});
    const Color pine{0.86f, 0.96f, 0.84f, 1};
    // Draws a short trunk and three stacked triangles, all scaled by `h`. Tiers start 0.27h apart
    // but are 0.45h tall, so each overlaps the one below. For the first tree the lowest tier
    // starts at y 0.249 with a half-width of 0.244, and the top one peaks at about 0.82.
    auto tree = [&](float x, float base, float h) {
        g.Fill([=](Vector2 p) {
            float d = SdCapsule(p, {x, base - 0.06f}, {x, base + 0.05f}, 0.03f);
            for (int i = 0; i < 3; ++i) {
                const float y0 = base + h * (0.05f + 0.27f * i), w = h * (0.42f - 0.1f * i);
                d = std::min(d, SdPolygon(p, {{x - w, y0}, {x, y0 + h * 0.45f}, {x + w, y0}}) - 0.01f);
            }
            return d;
        }, pine);
    };
    tree(0.38f, 0.22f, 0.58f);
    tree(0.64f, 0.27f, 0.44f);
}

void Canyon(Painter& g) {
    Badge(g, {0.77f, 0.42f, 0.22f, 1});
    g.Fill([](Vector2 p) { return SdCircle(p, {0.66f, 0.68f}, 0.1f); }, Color{1, 0.88f, 0.55f, 1});
    // The max with a disc of radius 0.44 trims the rocks to the badge, since their outer corners
    // could otherwise cross its border.
    g.Fill([](Vector2 p) {
        const float mesa = SdPolygon(p, {{0.14f, 0.3f}, {0.24f, 0.54f}, {0.5f, 0.54f}, {0.58f, 0.3f}});
        const float butte = SdPolygon(p, {{0.5f, 0.3f}, {0.6f, 0.44f}, {0.76f, 0.44f}, {0.86f, 0.3f}});
        return std::max(std::min(mesa, butte), SdCircle(p, {0.5f, 0.5f}, 0.44f));
    }, Color{1, 0.9f, 0.76f, 1});
    // `p.y - 0.32` is the distance to a horizontal line and is negative below it, which makes
    // everything under the line ground. The line lies just above the rocks' base at 0.3, so no gap
    // opens between them.
    g.Fill([](Vector2 p) { return std::max(p.y - 0.32f, SdCircle(p, {0.5f, 0.5f}, 0.44f)); }, Color{1, 0.9f, 0.76f, 1});
}

void Jungle(Painter& g) {
    Badge(g, {0.1f, 0.5f, 0.38f, 1});
    const Color leaf{0.8f, 0.97f, 0.82f, 1};
    // A broad leaf on a curved stem, its veins cut out.
    g.Fill([](Vector2 p) {
        // Turning the ellipse by -30 degrees leans its long axis to the right, and the stem's arc
        // ends inside the leaf.
        return std::min(SdEllipse(p, {0.52f, 0.55f}, {0.2f, 0.3f}, -30), SdArc(p, {0.1f, 0.45f}, 0.42f, -55, -5, 0.025f));
    }, leaf);
    // Erase removes the badge's ground along with the leaf, so the veins are see-through rather
    // than green.
    g.Erase([](Vector2 p) {
        float d = SdCapsule(p, {0.38f, 0.32f}, {0.67f, 0.79f}, 0.014f);
        for (int i = 0; i < 3; ++i) {
            // Side veins branch off at fractions 0.2, 0.42 and 0.64 of a line that follows the
            // midrib; the middle one starts at about (0.54, 0.59). If the leaf is turned or moved,
            // the midrib and this line have to follow.
            const Vector2 a = Vector2{0.42f, 0.39f} + Vector2{0.29f, 0.47f} * (0.2f + 0.22f * i);
            d = std::min({d, SdCapsule(p, a, a + Vector2{-0.14f, 0.04f}, 0.012f), SdCapsule(p, a, a + Vector2{0.1f, -0.1f}, 0.012f)});
        }
        return d;
    });
}

void Storm(Painter& g) {
    Badge(g, {0.23f, 0.29f, 0.4f, 1});
    g.Fill([](Vector2 p) {
        return std::min({SdCircle(p, {0.38f, 0.56f}, 0.13f), SdCircle(p, {0.55f, 0.62f}, 0.16f), SdCircle(p, {0.68f, 0.53f}, 0.11f),
                         SdRoundedBox(p, {0.53f, 0.48f}, {0.24f, 0.06f}, 0.06f)});
    }, Color{0.9f, 0.93f, 0.97f, 1});
    // Painted after the cloud so that the top of the bolt, at y 0.44, covers the cloud's lower
    // edge at 0.42. The outline is concave, which SdPolygon's crossing test handles.
    g.Fill([](Vector2 p) {
        return SdPolygon(p, {{0.52f, 0.44f}, {0.42f, 0.27f}, {0.5f, 0.27f}, {0.44f, 0.12f}, {0.62f, 0.33f}, {0.53f, 0.33f}, {0.6f, 0.44f}});
    }, Color{1, 0.86f, 0.3f, 1});
}

// Built on first use and kept for the whole run. The keys are views of string literals, so they
// stay valid just as long. The map is sorted, which makes the order of names, and with it the
// atlas order, independent of how the entries are written here.
const std::map<std::string_view, Paint>& Table() {
    static const std::map<std::string_view, Paint> table = {
        {"icon_pause", [](Painter& g) {
             g.Fill([](Vector2 p) { return std::min(SdRoundedBox(p, {0.36f, 0.5f}, {0.09f, 0.29f}, 0.05f),
                                                     SdRoundedBox(p, {0.64f, 0.5f}, {0.09f, 0.29f}, 0.05f)); }, kWhite);
         }},
        {"icon_play", [](Painter& g) { g.Fill(Rounded({{0.34f, 0.24f}, {0.34f, 0.76f}, {0.78f, 0.5f}}, 0.05f), kWhite); }},
        {"icon_settings", Gear},
        {"icon_lock", Lock},
        {"icon_close", [](Painter& g) {
             g.Fill([](Vector2 p) { return std::min(SdCapsule(p, {0.27f, 0.27f}, {0.73f, 0.73f}, 0.07f),
                                                     SdCapsule(p, {0.27f, 0.73f}, {0.73f, 0.27f}, 0.07f)); }, kWhite);
         }},
        {"icon_check", [](Painter& g) {
             // Both strokes share the point (0.42, 0.3), where their round caps form the corner.
             g.Fill([](Vector2 p) { return std::min(SdCapsule(p, {0.22f, 0.52f}, {0.42f, 0.3f}, 0.075f),
                                                     SdCapsule(p, {0.42f, 0.3f}, {0.79f, 0.72f}, 0.075f)); }, kWhite);
         }},
        {"icon_music", Notes},
        {"icon_sound", Speaker},
        {"icon_vibration", Vibration},
        {"icon_restart", Restart},
        {"icon_map", Pin},
        {"icon_home", Home},
        {"icon_skip", [](Painter& g) {
             // Subtracting after the min rounds both triangles at once and lets the first one's
             // tip, grown past 0.5, run into the second.
             g.Fill([](Vector2 p) { return std::min(SdPolygon(p, {{0.16f, 0.26f}, {0.16f, 0.74f}, {0.5f, 0.5f}}),
                                                     SdPolygon(p, {{0.5f, 0.26f}, {0.5f, 0.74f}, {0.84f, 0.5f}})) - 0.03f; }, kWhite);
         }},
        {"icon_flock", Flock},
        {"icon_back", [](Painter& g) {
             g.Fill([](Vector2 p) { return std::min({SdCapsule(p, {0.25f, 0.5f}, {0.76f, 0.5f}, 0.065f),
                                                      SdCapsule(p, {0.25f, 0.5f}, {0.46f, 0.71f}, 0.065f),
                                                      SdCapsule(p, {0.25f, 0.5f}, {0.46f, 0.29f}, 0.065f)}); }, kWhite);
         }},
        {"icon_plus", [](Painter& g) {
             g.Fill([](Vector2 p) { return std::min(SdCapsule(p, {0.25f, 0.5f}, {0.75f, 0.5f}, 0.07f),
                                                     SdCapsule(p, {0.5f, 0.25f}, {0.5f, 0.75f}, 0.07f)); }, kWhite);
         }},
        {"icon_minus", [](Painter& g) { g.Fill([](Vector2 p) { return SdCapsule(p, {0.25f, 0.5f}, {0.75f, 0.5f}, 0.07f); }, kWhite); }},
        {"icon_hand", Hand},
        {"ecosystem_forest", Forest},
        {"ecosystem_canyon", Canyon},
        {"ecosystem_jungle", Jungle},
        {"ecosystem_storm", Storm},
    };
    return table;
}

}  // namespace

// Derived from the table, so a new entry there is listed, and painted into the atlas, without a
// second edit.
const std::vector<std::string_view>& MenuIconNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, paint] : Table()) out.push_back(name);
        return out;
    }();
    return names;
}

// An unknown name leaves the square as it was. A known one paints over whatever is there, so the
// caller clears the painter between icons.
bool PaintMenuIcon(Painter& painter, std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    it->second(painter);
    return true;
}

}  // namespace content::icons

#include "content/icons/bird_icon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/mathf.h"

namespace content::icons {

namespace {

Color Pale(const Color& c, float amount) { return Color::Lerp(c, Color::white, amount); }
Color Dark(const Color& c, float amount) { return Color::Lerp(c, Color::black, amount); }

// One shape of the portrait in the bird's own frame (x forward, y up, model units).
struct Part {
    std::function<float(Vector2)> sdf;
    Color color;
    std::vector<Vector2> extent;  // points that bound it, for fitting the picture
};

std::vector<Vector2> EllipseExtent(Vector2 c, Vector2 r, float degrees) {
    std::vector<Vector2> out;
    for (int i = 0; i < 12; ++i) {
        const float t = i * 30 * engine::Mathf::Deg2Rad, a = degrees * engine::Mathf::Deg2Rad;
        const Vector2 q{std::cos(t) * r.x, std::sin(t) * r.y};
        out.push_back(c + Vector2{q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)});
    }
    return out;
}

}  // namespace

void PaintBird(Painter& painter, const birds::BirdShape& s, const BirdPalette& c) {
    // Proportions of the portrait, exaggerated a little from the model for a friendly read.
    const float rx = s.bodyLength * 0.46f, ry = std::max(s.bodyHeight * 1.6f, 0.2f);
    const float hr = s.headRadius * 1.6f;
    const Vector2 head{rx * 0.74f, ry * 0.8f};
    const Color belly = Pale(c.body, std::max(s.belly, 0.12f) + 0.1f);
    std::vector<Part> parts;
    auto ellipse = [](Vector2 centre, Vector2 radii, float degrees = 0) {
        return [=](Vector2 p) { return SdEllipse(p, centre, radii, degrees); };
    };
    auto polygon = [](std::vector<Vector2> pts) {
        return [pts](Vector2 p) { return SdPolygon(p, pts); };
    };

    // The bird leans back a little (chest out, as when perched); the branch under it stays level.
    const float tilt = 24 * engine::Mathf::Deg2Rad, ct = std::cos(tilt), st = std::sin(tilt);
    auto lean = [=](Vector2 q) { return Vector2{q.x * ct - q.y * st, q.x * st + q.y * ct}; };
    auto unlean = [=](Vector2 l) { return Vector2{l.x * ct + l.y * st, -l.x * st + l.y * ct}; };

    // Branch and feet first: the bird sits on them.
    float bottom = 0;
    for (Vector2 q : EllipseExtent({0, 0}, {rx, ry}, 0)) bottom = std::min(bottom, lean(q).y);
    const float branchY = bottom - ry * 0.3f;
    const Color bark{0.42f, 0.29f, 0.19f, 1}, claw = Color::Lerp(c.accent, Color{0.3f, 0.27f, 0.25f, 1}, 0.55f);
    const Vector2 branchA{-rx * 0.9f, branchY - 0.01f}, branchB{rx * 0.8f, branchY + 0.01f};
    parts.push_back({[=](Vector2 p) { return SdCapsule(lean(p), branchA, branchB, 0.04f); }, bark,
                     {unlean(branchA - Vector2{0.05f, 0.05f}), unlean(branchB + Vector2{0.05f, -0.05f})}});
    for (float x : {-0.03f, 0.07f}) {
        const Vector2 hip = lean({x, -ry * 0.6f});
        parts.push_back({[=](Vector2 p) { return SdCapsule(lean(p), hip, {hip.x + 0.01f, branchY + 0.025f}, 0.022f); }, claw, {}});
    }

    // Tail: from under the rump, back and down, forked or pointed as the model's.
    const float tailLength = s.tailLength * 1.15f, tailHalf = s.tailWidth * 0.42f;
    const float rootX = -rx * 0.55f, endX = rootX - tailLength;
    const float notch = endX + s.tailFork * tailLength * 0.45f;
    parts.push_back({polygon({{rootX, 0.09f}, {endX, tailHalf * 0.6f}, {notch, -tailHalf * 0.2f}, {endX, -tailHalf},
                              {rootX, -0.07f}}),
                     c.wing, {{endX, tailHalf}, {std::min(endX, notch), -tailHalf}}});

    // Body and its paler underside.
    auto body = ellipse({0, 0}, {rx, ry});
    parts.push_back({body, c.body, EllipseExtent({0, 0}, {rx, ry}, 0)});
    auto underside = ellipse({rx * 0.2f, -ry * 0.62f}, {rx * 0.85f, ry * 0.72f});
    parts.push_back({[=](Vector2 p) { return std::max(body(p), underside(p)); }, belly, {}});

    // The folded wing, its style from the model: pointed wings reach past the rump.
    const float reach = s.wingStyle == birds::WingStyle::Pointed ? 1.05f : 0.8f;
    const Vector2 wingCentre{-rx * 0.12f, ry * 0.12f}, wingRadii{rx * reach, ry * 0.56f};
    auto wing = ellipse(wingCentre, wingRadii, -14);
    std::function<float(Vector2)> wingShape = wing;
    if (s.wingStyle == birds::WingStyle::Pointed) {
        const Vector2 tip{wingCentre.x - wingRadii.x * 1.35f, wingCentre.y - ry * 0.25f};
        auto point = polygon({{wingCentre.x, wingCentre.y + ry * 0.3f}, tip, {wingCentre.x + rx * 0.1f, wingCentre.y - ry * 0.4f}});
        wingShape = [=](Vector2 p) { return std::min(wing(p), point(p)); };
    } else if (s.wingStyle == birds::WingStyle::Fingered) {
        wingShape = [=](Vector2 p) {
            float d = wing(p);
            for (int i = 0; i < 3; ++i) {
                const Vector2 a{wingCentre.x - wingRadii.x * 0.6f, wingCentre.y - ry * (0.05f + 0.14f * i)};
                d = std::min(d, SdCapsule(p, a, a + Vector2{-rx * (0.55f - 0.08f * i), -ry * (0.12f + 0.1f * i)}, 0.03f));
            }
            return d;
        };
    }
    parts.push_back({wingShape, c.wing, EllipseExtent(wingCentre, wingRadii * 1.4f, -14)});
    // Darker flight feathers at the back of the wing, a lighter covert at its shoulder.
    parts.push_back({[=](Vector2 p) { return std::max(wingShape(p), p.x - (wingCentre.x - wingRadii.x * 0.35f)); },
                     Dark(c.wing, 0.28f), {}});
    parts.push_back({[=](Vector2 p) { return std::max(wing(p), SdEllipse(p, wingCentre + Vector2{rx * 0.45f, ry * 0.2f}, {rx * 0.4f, ry * 0.3f}, -14)); },
                     Pale(c.wing, 0.18f), {}});

    // Head, throat, and the owl's facial disk and ear tufts.
    if (s.earTufts)
        for (float side : {-1.f, 1.f}) {
            const Vector2 base{head.x + side * hr * 0.42f, head.y + hr * 0.55f};
            parts.push_back({polygon({base + Vector2{-hr * 0.28f, 0}, base + Vector2{side * hr * 0.12f - hr * 0.1f, hr * 0.75f},
                                      base + Vector2{hr * 0.28f, 0}}),
                             Dark(c.body, 0.2f), {base + Vector2{0, hr * 0.8f}}});
        }
    auto headShape = [=](Vector2 p) { return SdCircle(p, head, hr); };
    parts.push_back({headShape, c.body, EllipseExtent(head, {hr, hr}, 0)});
    parts.push_back({[=](Vector2 p) { return std::max(headShape(p), SdEllipse(p, head + Vector2{hr * 0.35f, -hr * 0.75f}, {hr * 0.85f, hr * 0.55f})); },
                     belly, {}});
    if (s.facialDisk)
        parts.push_back({[=](Vector2 p) { return std::max(headShape(p), SdEllipse(p, head + Vector2{hr * 0.3f, -hr * 0.05f}, {hr * 0.62f, hr * 0.78f})); },
                         c.accent, {}});

    // Beak: upper and lower halves from the front of the head, drooping into a hook where the
    // model's does.
    const float beakLength = s.beakLength * 1.3f, half = s.beakRadius * 1.5f * s.beakDepth;
    const float bx = head.x + hr * 0.78f, by = head.y - hr * 0.12f;
    const Vector2 tip{bx + beakLength, by + s.beakDroop * 1.3f - half * 0.2f};
    const Vector2 mid{bx + beakLength * 0.55f, by + half * 0.55f + s.beakDroop * 0.25f};
    parts.push_back({polygon({{bx - hr * 0.12f, by + half}, mid, tip, {bx + beakLength * 0.45f, by - half * 0.05f},
                              {bx - hr * 0.12f, by - half * 0.1f}}),
                     c.accent, {tip, {bx, by + half}}});
    parts.push_back({polygon({{bx - hr * 0.1f, by - half * 0.1f}, {bx + beakLength * 0.6f, by - half * 0.05f + s.beakDroop * 0.4f},
                              {bx - hr * 0.05f, by - half * 0.85f}}),
                     Dark(c.accent, 0.25f), {{bx, by - half}}});

    // The eye: a ring, the pupil and a glint.
    const float er = hr * 0.16f * std::pow(s.eyeSize, 0.7f);
    const Vector2 eye = head + Vector2{hr * 0.32f, hr * 0.18f};
    const Color ring = s.facialDisk ? Pale(c.accent, 0.5f) : Color{0.97f, 0.96f, 0.92f, 1};
    parts.push_back({[=](Vector2 p) { return SdCircle(p, eye, er * 1.45f); }, ring, {}});
    parts.push_back({[=](Vector2 p) { return SdCircle(p, eye, er); }, Color{0.06f, 0.05f, 0.05f, 1}, {}});
    parts.push_back({[=](Vector2 p) { return SdCircle(p, eye + Vector2{er * 0.35f, er * 0.35f}, er * 0.35f); }, Color::white, {}});

    // Fit the leaning picture to the square, with a margin for the outline.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1.f;
    for (const Part& part : parts)
        for (Vector2 q : part.extent) {
            const Vector2 l = lean(q);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
            hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
        }
    const float k = 0.86f / std::max(hi.x - lo.x, hi.y - lo.y);
    const Vector2 centre = (lo + hi) * 0.5f;
    auto toBird = [=](Vector2 p) {
        return unlean((p - Vector2{0.5f, 0.5f}) / k + centre);
    };

    for (const Part& part : parts) painter.Fill([&](Vector2 p) { return part.sdf(toBird(p)) * k; }, part.color);
    // A light rim all round, under the bird.
    painter.Outline(0.022f, Color{1, 1, 1, 0.95f});
}

}  // namespace content::icons

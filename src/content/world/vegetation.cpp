/*
 * Builds each plant and rock by appending simple solids to the caller's mesh, stacked upward from
 * y = 0, with colours drawn from the biome palette. Sizes, twists and tints come from the caller's
 * random stream, so one extra or reordered draw changes whatever is built from that stream
 * afterwards. The trees and rocks stack frustums, the round tree and shrub use blobs, and the
 * broadleaf calls AddCanopy twice for its two crowns.
 */
#include "content/world/vegetation.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace content::world {

using engine::Color;
using engine::Vector3;

void AddConifer(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    AddFrustum(m, {0, 0, 0}, 0.4f, 0, 3.f, 5, g.trunk, g.trunk);
    const Color leaves = Jitter(Color::Lerp(g.foliageDark, g.foliage, rng.value()), rng, 0.06f);
    struct Tier {
        float y, r, h;
    };
    // Tiers overlap so no gap shows: the first spans 1.3 to 5.3 m and hides the trunk's tip at 3
    // m, the second starts at 3.5, and the last ends at 5.6 + 3.4 = 9 m.
    const Tier tiers[] = {{1.3f, 2.6f, 4.0f}, {3.5f, 2.0f, 3.6f}, {5.6f, 1.35f, 3.4f}};
    float twist = rng.Range(0.f, 60.f);
    for (int i = 0; i < 3; ++i) {
        const Tier& t = tiers[i];
        // Each tier overhangs the trunk or the tier below: closed underneath.
        AddFrustum(m, {0, t.y, 0}, t.r, 0, t.h, 6, Shade(leaves, 0.9f + 0.07f * i), leaves, twist, true);
        // Half of a six-sided tier's 60 degree step, so corners sit over the middle of the faces
        // below.
        twist += 30;
    }
}

void AddRoundTree(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    AddFrustum(m, {0, 0, 0}, 0.35f, 0.22f, 4.2f, 5, g.trunk, g.trunk);
    const Color leaves = Jitter(Color::Lerp(g.foliage, g.crest, 0.35f * rng.value()), rng, 0.06f);
    // The blob reaches down to about 5.3 - 2.4 = 2.9 m, so the trunk's top at 4.2 m is buried in
    // the leaves.
    AddBlob(m, {0, 5.3f, 0}, {2.6f, 2.4f, 2.6f}, 1, 0.16f, leaves, rng);
}

// Rim and ring hold one point per side and are joined by index, four triangles a side. With no
// sides, nothing is added.
void AddCanopy(LowPolyMesh& m, const Vector3& centre, float radius, float up, float down, int sides,
               const Color& top, const Color& bottom, engine::RandomStream& rng) {
    // A low dome: the rim, a ring halfway in and up, and the crown; a shallow fan underneath.
    const Vector3 crown = centre + Vector3{0, up, 0}, base = centre - Vector3{0, down, 0};
    std::vector<Vector3> rim, ring;
    for (int i = 0; i < sides; ++i) {
        // The jitter is at most 0.15 of a step either way, so neighbouring rim points stay at
        // least 0.7 of a step apart and never swap order.
        const float a = 2 * engine::Mathf::PI * (i + rng.Range(-0.15f, 0.15f)) / sides;
        const float r = radius * rng.Range(0.85f, 1.1f);
        rim.push_back(centre + Vector3{std::sin(a) * r, rng.Range(-0.35f, 0.35f), std::cos(a) * r});
        // Ring points sit half a step past their rim point (30 degrees for 6 sides), so the band
        // between them splits into two triangles a side.
        const float b = a + engine::Mathf::PI / sides;
        ring.push_back(centre + Vector3{std::sin(b) * r * 0.6f, up * 0.7f, std::cos(b) * r * 0.6f});
    }
    const Vector3 inside = centre - Vector3{0, down, 0};
    for (int i = 0; i < sides; ++i) {
        const size_t j = static_cast<size_t>(i), k = static_cast<size_t>((i + 1) % sides);
        m.OutwardTriangle(crown, ring[j], ring[k], inside, Jitter(Shade(top, 1.04f), rng, 0.05f));
        m.OutwardTriangle(rim[j], ring[j], rim[k], inside, Jitter(top, rng, 0.06f));
        m.OutwardTriangle(ring[j], ring[k], rim[k], inside, Jitter(Shade(top, 0.97f), rng, 0.06f));
        // The underside meets at `base`, the same point as `inside`, which therefore cannot tell
        // its outer face; the crown serves as the reference instead.
        m.OutwardTriangle(base, rim[k], rim[j], centre + Vector3{0, up, 0}, Jitter(bottom, rng, 0.05f));
    }
}

void AddBroadleaf(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    const float height = rng.Range(8.f, 12.f);
    // The trunk narrows to a point 1.5 m above the canopy's centre, below the crown at 3 m, so its
    // tip stays hidden.
    AddFrustum(m, {0, 0, 0}, 0.9f, 0, height + 1.5f, 5, g.trunk, g.trunk);
    // Canopies from lime to deep green: a big one on top, a smaller one lower to the side.
    const Color lime = Color::Lerp(g.foliage, g.meadow, 0.6f);
    const Color top = Jitter(Color::Lerp(g.foliage, lime, rng.value()), rng, 0.06f);
    AddCanopy(m, {0, height, 0}, rng.Range(6.0f, 7.4f), 3.0f, 0.9f, 7, top, Shade(g.foliageDark, 0.8f), rng);
    const float a = rng.Range(0.f, 2 * engine::Mathf::PI);
    const Vector3 c{std::sin(a) * 3.2f, height - rng.Range(3.0f, 4.5f), std::cos(a) * 3.2f};
    const Color leaves = Jitter(Color::Lerp(g.foliageDark, g.foliage, rng.value()), rng, 0.06f);
    AddCanopy(m, c, rng.Range(4.0f, 5.0f), 2.0f, 0.6f, 6, leaves, Shade(g.foliageDark, 0.75f), rng);
}

void AddShrub(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    // The upper bound is excluded: two or three lumps.
    const int lumps = rng.Range(2, 4);
    for (int i = 0; i < lumps; ++i) {
        // Lumps are at least 0.8 * 0.75 = 0.6 m in half-height around a centre at 0.5 m, so before
        // roughening they dip below the ground.
        const Vector3 c{rng.Range(-0.8f, 0.8f), 0.5f, rng.Range(-0.8f, 0.8f)};
        const float r = rng.Range(0.8f, 1.2f);
        AddBlob(m, c, {r, r * 0.75f, r}, 0, 0.15f, Jitter(g.foliageDark, rng, 0.08f), rng);
    }
}

void AddHoodoo(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    const auto& bands = g.bands;
    float y = 0, r = rng.Range(2.6f, 3.2f);
    const int drums = 3;
    const float twist = rng.Range(0.f, 60.f);
    for (int i = 0; i < drums; ++i) {
        const float h = rng.Range(3.f, 4.5f);
        const float top = r * rng.Range(0.7f, 0.9f);
        // Each drum picks one of two neighbouring bands, wrapping at the end: with 5 bands the
        // third drum gets 4 or 0. The empty check also prevents a modulo by zero.
        const Color c = bands.empty() ? g.rock : bands[static_cast<size_t>((i * 2 + rng.Range(0, 2)) % bands.size())];
        AddFrustum(m, {0, y, 0}, r, top, h, 6, Jitter(c, rng), Jitter(g.crest, rng), twist + 12.f * i);
        y += h;
        // The next drum starts at this one's top radius, keeping the pillar's outline continuous.
        r = top;
    }
    // A cap stone, wider than the neck below it.
    AddFrustum(m, {0, y, 0}, r * 1.5f, r * 1.2f, 1.2f, 6, Jitter(Shade(g.rock, 0.9f), rng), g.crest, twist, true);
}

void AddMesa(LowPolyMesh& m, const GroundPalette& g, engine::RandomStream& rng) {
    // A skirt of scree, then sheer banded walls to a flat top.
    const int sides = 9;
    const float twist = rng.Range(0.f, 40.f);
    AddFrustum(m, {0, 0, 0}, 24, 20, 6, sides, Jitter(g.low, rng), g.low, twist);
    float y = 6, r = 20;
    for (int i = 0; i < 3; ++i) {
        const float h = 8;
        // Steps of three keep adjacent walls apart in colour: 5 bands give 1, 4, 2.
        const Color c = g.bands.empty() ? g.rock : g.bands[static_cast<size_t>((i * 3 + 1) % g.bands.size())];
        // Every wall shares the skirt's twist and side count, so the edges line up. Heights add up
        // to 6 + 3 * 8 = 30 m.
        AddFrustum(m, {0, y, 0}, r, r * 0.96f, h, sides, Jitter(c, rng, 0.03f), Jitter(g.crest, rng, 0.03f), twist);
        y += h;
        r *= 0.96f;
    }
}

}  // namespace content::world

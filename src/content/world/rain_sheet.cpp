/*
 * Builds one shared mesh of upright streaks around the origin and scrolls the object that carries
 * it. Both halves rest on RainSheetScroll::kPeriod: the mesh repeats at that height and the scroll
 * wraps at it, so the jump back lands on the same picture.
 */
#include "content/world/rain_sheet.h"

#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/random.h"
#include "platform/render/mesh.h"

namespace content::world {

using engine::Vector3;

engine::Mesh* RainSheetMesh() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Mesh>("World/Rain/Sheet")) return m;
    auto* mesh = assets.Create<engine::Mesh>("World/Rain/Sheet");
    constexpr int kStreaks = 48;   // per period
    constexpr int kRepeats = 5;    // periods stacked, centred on the origin
    constexpr float kWidth = 0.012f;
    engine::RandomStream rng(0x5A1Bull);
    std::vector<int> indices;
    for (int i = 0; i < kStreaks; ++i) {
        const float angle = rng.Range(0.f, 2 * std::numbers::pi_v<float>);
        const float radius = rng.Range(1.8f, 3.4f);
        const float length = rng.Range(0.25f, 0.6f);
        const float y0 = rng.Range(0.f, RainSheetScroll::kPeriod);
        const float alpha = rng.Range(0.35f, 0.7f);
        const Vector3 at{std::sin(angle) * radius, 0, std::cos(angle) * radius};
        // Across the line of sight from the middle, so each streak faces the camera.
        const Vector3 side = Vector3{std::cos(angle), 0, -std::sin(angle)} * (kWidth * 0.5f);
        // The random values are drawn before this loop, so the copies of a streak are identical,
        // which the seamless wrap needs.
        for (int r = 0; r < kRepeats; ++r) {
            // With five repeats r runs 0 to 4, so the lowest copy starts at y0 - 4 m and the
            // highest at y0 + 2.4 m.
            const float bottom = y0 + (r - kRepeats / 2.f) * RainSheetScroll::kPeriod;
            const Vector3 lo = at + Vector3{0, bottom, 0}, hi = lo + Vector3{0, length, 0};
            const int first = mesh->vertexCount();
            mesh->vertices.insert(mesh->vertices.end(), {lo - side, lo + side, hi + side, hi - side});
            // Brightest at its foot, as a falling drop's streak.
            mesh->colors.insert(mesh->colors.end(), {{1, 1, 1, alpha}, {1, 1, 1, alpha}, {1, 1, 1, 0}, {1, 1, 1, 0}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    mesh->MarkModified();
    return mesh;
}

void RainSheetScroll::Update() {
    // The remainder past a period is kept, not dropped: at 11 m/s a 0.1 s frame takes an offset of
    // 1.0 to 2.1, which wraps to 0.5.
    offset_ = std::fmod(offset_ + speed * engine::Time::deltaTime, kPeriod);
    transform().localPosition = {0, -offset_, 0};
}

}  // namespace content::world

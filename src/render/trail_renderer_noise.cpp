/*
 * Reads the trail's points into a buffer, pushes each by noise sampled at its own position, and
 * writes the moved points back to the renderer.
 */
#include "render/trail_renderer_noise.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/render/trail_renderer.h"

using engine::Mathf;
using engine::Vector3;

void TrailRendererNoise::Awake() {
    if (!trailRender) trailRender = GetComponent<engine::TrailRenderer>();
}

void TrailRendererNoise::Update() {
    trailRender->GetPositions(points_);
    const float step = engine::Time::deltaTime * noiseStrength;
    for (Vector3& p : points_) {
        const Vector3 v = p * noiseFrequency;
        // Sampled on the diagonal: x drifts both ways, y and z only down / back.
        const Vector3 n = Vector3{Mathf::PerlinNoise(v.x, v.x), Mathf::PerlinNoise(v.y, v.y) * 0.5f,
                                  Mathf::PerlinNoise(v.z, v.z) * 0.5f} -
                          Vector3{0.5f, 0.5f, 0.5f};
        // With noise 0.5 on each axis n is (0, -0.25, -0.25); at strength 2 and a 0.02 s frame the
        // point moves by (0, -0.01, -0.01).
        p += n * step;
    }
    trailRender->SetPositions(points_);
}

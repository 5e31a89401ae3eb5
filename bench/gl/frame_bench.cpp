// One rendered frame of a test scene at 540 × 1140: lit spheres over a ground plane, a gradient
// sky, the stylized fog and a UI layer with text. Reports median and p95 frame time (the frame
// is finished with glFinish so the GPU work counts), draw calls and triangles. The second
// argument draws the fog as the full-screen pass (1) instead of in the scene's shaders (0).
// The game's own frames are measured by `flockchase --bench-frames N`.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/gl/gl_renderer.h"
#include "platform/gl/render_scene.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

void BuildScene(int spheres) {
    testkit::MakeMainCamera({0, 6, -12});
    testkit::MakeSun();
    auto* sky = engine::Material::Create("sky", engine::Shader::Find("Skybox/Gradient"));
    sky->SetColor("_TopColor", {0.3f, 0.5f, 0.9f, 1});
    sky->SetColor("_HorizonColor", {0.9f, 0.8f, 0.7f, 1});
    engine::RenderSettings::skybox = sky;
    testkit::MakeShape(engine::PrimitiveType::Plane, {0, 0, 60}, {30, 1, 30}, {0.3f, 0.6f, 0.3f, 1}, "Standard");
    for (int i = 0; i < spheres; ++i)
        testkit::MakeShape(engine::PrimitiveType::Sphere, {float(i % 10) * 3 - 13.5f, 1, float(i / 10) * 4 + 2},
                           {1.5f, 1.5f, 1.5f}, {0.8f, 0.4f + 0.05f * (i % 10), 0.3f, 1}, "Standard");
    auto* root = engine::RectTransform::Create("Canvas");
    root->gameObject().AddComponent<engine::Canvas>();
    for (int i = 0; i < 6; ++i) {
        auto* rt = engine::RectTransform::Create("Button", root);
        rt->sizeDelta = {700, 140};
        rt->anchoredPosition = {0, -600.f + i * 200};
        rt->gameObject().AddComponent<engine::Image>()->shape = engine::Image::Shape::Rounded;
        auto* label = engine::RectTransform::Create("Label", rt);
        label->StretchToParent();
        auto* text = label->gameObject().AddComponent<engine::Text>();
        text->text = "Level <b>" + std::to_string(i + 1) + "</b>";
        text->fontSize = 60;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = engine::Color::black;
    }
}

void BM_Frame540x1140(benchmark::State& state) {
    std::string why;
    auto window = testkit::OpenTestWindow(540, 1140, &why);
    if (!window) {
        state.SkipWithError(("no display: " + why).c_str());
        return;
    }
    {
        testkit::TestWorld t;
        window->SyncScreenSize();
        auto& renderer = engine::GlRenderer::Get();
        renderer.effects.fog.enabled = true;
        renderer.effects.fog.density = 0.015f;
        renderer.effects.fog.path = state.range(1) ? engine::FogPath::FullScreen : engine::FogPath::Forward;
        BuildScene(int(state.range(0)));
        t.Frames(3);  // uploads and shader builds happen here
        glFinish();
        std::vector<double> ms;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            t.Frames(1);
            glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        state.counters["draw_calls"] = renderer.lastFrame().drawCalls;
        state.counters["triangles"] = renderer.lastFrame().triangles;
    }
}
BENCHMARK(BM_Frame540x1140)
    ->Args({50, 0})
    ->Args({150, 0})
    ->Args({150, 1})
    ->ArgNames({"spheres", "fullscreen_fog"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace

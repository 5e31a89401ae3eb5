// Course loading by the number of course points: the same 2 km valley described by 2k, 8k and 32k
// points, read from its JSON text, checked and built into a scene (course, terrain shaped around
// it, scatter, panels) until its first frame has run. The terrain asks for the nearest course point
// at every ground vertex, so this grows with the points unless that query is indexed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/chase/chase_scene.h"
#include "content/chase/course_file.h"
#include "headless_game.h"
#include "platform/core/scene_manager.h"

namespace {

std::string CourseText(int points) {
    std::string list;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        const float z = 2000 * t;
        list += fmt::format("{}[{:.3f}, {:.3f}, {:.3f}]", i ? ", " : "", 60 * std::sin(t * 9.f), 20 + 4 * std::sin(t * 23.f), z);
    }
    return fmt::format(R"({{"course": {{"points": [{}]}}, "splineSpeed": 12, "terrain": {{"style": "forest", "seed": 3}}}})", list);
}

void BM_CourseLoad(benchmark::State& state) {
    bench::HeadlessGame game(content::AudioSynthesis::Off);
    if (!game.ok()) return state.SkipWithError(game.error().c_str());
    const std::string text = CourseText(static_cast<int>(state.range(0)));
    std::string error;
    engine::SceneManager::AddToBuildList("BenchEmpty", [](engine::Scene) {});
    engine::SceneManager::AddToBuildList("BenchCourse", [&text, &error](engine::Scene) {
        content::chase::CourseFile course;
        if (content::chase::ParseCourseFile(text, "BenchCourse.json", course, error))
            content::chase::BuildChaseScene(course, "BenchCourse");
    });
    game.world().LoadFirstScene("___TITLE");
    game.world().StepFrames(2);
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene("BenchEmpty");
        game.world().StepFrames(2);
        state.ResumeTiming();
        engine::SceneManager::LoadScene("BenchCourse");
        game.world().Step();
        game.world().Step();
    }
    if (!error.empty()) return state.SkipWithError(error.c_str());
    state.counters["points"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CourseLoad)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// One headless frame of a running chase, without the pilot: the level as a player starts it (Play
// pressed on its introduction, the first second gone), every behaviour, the physics steps, the
// tweens, the camera system and the sound mixed into memory, as `flockchase --headless` runs it.
#include <benchmark/benchmark.h>

#include <string>

#include "chase/chase_sequence.h"
#include "headless_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_clicks.h"

namespace {

void BM_ChaseFrame(benchmark::State& state, const std::string& scene) {
    bench::HeadlessGame game;
    if (!game.ok()) return state.SkipWithError(game.error().c_str());
    game.world().LoadFirstScene(scene);
    for (int i = 0; i < 600 && !engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"); ++i) game.world().StepFrames(10);
    game.world().StepFrames(60);
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!chase || !chase->gameObject().activeInHierarchy()) return state.SkipWithError("the chase did not start");
    for (auto _ : state) game.world().Step();
}

const bool registered = [] {
    for (const char* scene : {"Forest_1", "Jungle_2"})
        benchmark::RegisterBenchmark((std::string("BM_ChaseFrame/") + scene).c_str(), BM_ChaseFrame, std::string(scene))
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1200);
    return true;
}();

}  // namespace

// One simulated frame of a chase with the player's flock: the course's chased birds (each with its
// 180-marker contrail) flying ahead of the player, and ten recruited birds in formation behind it,
// each trailing the player's recorded path. The arguments: the chased birds still free, and the
// flock's size (a flock of 0 shows what the flock itself costs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "content/chase/chase_scene.h"
#include "flight/bird_behind_sphere.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "levels/bird_data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

constexpr float kRecruitAhead = 2;  // the recruits spawn this close ahead of the player

content::chase::CourseFile FlockCourse(int freeBirds, int flockSize) {
    content::chase::CourseFile course;
    course.file = "bench";
    for (int i = 0; i < 200; ++i) course.points.push_back({20 * std::sin(i * 0.7f), 20 + 3 * std::sin(i * 0.3f), 250.f * i});
    course.splineSpeed = 10;
    // Slower than the birds: the free ones keep their lead, so the flock stays at ten.
    course.player.speedMultiplier = 0.5f;
    for (int i = 0; i < freeBirds + flockSize; ++i) {
        content::chase::ChasedBirdSetup bird;
        bird.name = "Bird " + std::to_string(i);
        bird.kind = "Robin";
        const bool recruit = i < flockSize;
        // The free ones spread over five lanes ahead.
        bird.spawnOffset = recruit ? engine::Vector3{0, 0, kRecruitAhead} : engine::Vector3{static_cast<float>(i % 5) - 2.f, 0, 15.f + 2.f * i};
        bird.laneWidth = 2;
        bird.minChangeLaneTime = 2;
        bird.maxChangeLaneTime = 4;
        course.chasedBirdSetups.push_back(bird);
    }
    return course;
}

void BM_ChaseFrameWithFlock(benchmark::State& state) {
    engine::LogSetup::SetStderr(false);
    engine::World world;
    world.assets().Create<BirdData>("Robin");
    content::chase::BuildChase(FlockCourse(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    world.Step();

    ChaserPlayer& player = *ChaserPlayer::main.get();
    std::vector<WildBirdSpawnBehaviour*> wild = engine::FindObjectsOfType<WildBirdSpawnBehaviour>(true);
    for (WildBirdSpawnBehaviour* spawn : wild) spawn->Spawn();
    for (WildBirdSpawnBehaviour* spawn : wild)
        if (spawn->spawningOffset.z == kRecruitAhead) spawn->bird()->SetFlocked(player.flock.get());
    for (int i = 0; i < 240; ++i) world.Step();  // the celebrations end and the trails fill in

    for (auto _ : state) world.Step();
    if (ChaseSequence::main->winned) state.SkipWithError("the chase ended during the run");
    state.counters["markers"] = static_cast<double>(BirdBehindSphere::list->size());
    state.counters["flock"] = player.flock->Count();
}
BENCHMARK(BM_ChaseFrameWithFlock)
    ->ArgNames({"free", "flock"})
    ->Args({10, 10})
    ->Args({1, 10})
    ->Args({50, 10})
    ->Args({10, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

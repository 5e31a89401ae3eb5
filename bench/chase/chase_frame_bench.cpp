// One simulated frame of a chase: the controller, the player with its bird, the camera rig, and
// chased-bird stand-ins (a rig, the bird model with its animation driver, and a 180-marker contrail
// chain dropped every half unit, as a chased bird's trail does).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/chase/chase_scene.h"
#include "flight/bird_behind_sphere.h"
#include "flight/flying_bird_animator.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "levels/bird_data.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The marker chain of a contrail: each time the bird has moved half a unit, every marker takes
// the place of the one before it.
class MarkerChain : public engine::Behaviour {
public:
    std::vector<engine::Ref<BirdBehindSphere>> markers;
    Vector3 lastPosition{0, 0, 0};

    void LateUpdate() override {
        const Vector3 here = transform().position();
        if (Vector3::Distance(here, lastPosition) <= 0.5f) return;
        for (size_t i = markers.size() - 1; i > 0; --i) markers[i]->transform().SetPosition(markers[i - 1]->transform().position());
        markers[0]->transform().SetPosition(lastPosition);
        lastPosition = here;
    }
};

content::chase::CourseFile LongCourse() {
    content::chase::CourseFile course;
    course.file = "bench";
    for (int i = 0; i < 200; ++i) {
        const float z = 250.f * i;
        course.points.push_back({20 * std::sin(i * 0.7f), 20 + 3 * std::sin(i * 0.3f), z});
    }
    course.splineSpeed = 10;
    return course;
}

void AddStandIn(GameObject& root, int index, const BirdData& kind) {
    auto* rigObject = GameObject::Create("Bird SplineRig", &root.transform());
    auto* rig = rigObject->AddComponent<ChaserSplineRig>();
    rig->splineDist = 15.f + 6.f * index;
    auto* bird = GameObject::Create("Bird", &rigObject->transform());
    bird->transform().localPosition = {static_cast<float>(index % 5) - 2.f, 0, 0};
    auto* animator = bird->AddComponent<engine::Animator>();
    animator->SetController(content::birds::BirdAnimatorController());
    content::birds::BuildBirdModel(&bird->transform(), kind);
    bird->AddComponent<FlyingBirdAnimator>()->SetAnimator(animator);
    bird->AddComponent<FlockedChaseBird>();
    auto* chased = bird->AddComponent<ChasedBird>();
    chased->splineRig = rig;
    chased->listeningForCallOut = true;

    auto* trail = GameObject::Create("Contrail", &bird->transform());
    auto* chain = trail->AddComponent<MarkerChain>();
    for (int i = 0; i < 180; ++i) chain->markers.emplace_back(GameObject::Create("Marker")->AddComponent<BirdBehindSphere>());
}

void BM_ChaseFrame(benchmark::State& state) {
    engine::LogSetup::SetStderr(false);
    engine::World world;
    BirdData kind;
    {
        engine::World::BuildScope scope;
        GameObject* root = content::chase::BuildChase(LongCourse());
        for (int i = 0; i < state.range(0); ++i) AddStandIn(*root, i, kind);
        // A wild bird that never spawns keeps the chase running.
        auto* dormant = GameObject::Create("Dormant", &root->transform());
        dormant->AddComponent<FlockedChaseBird>();
        dormant->AddComponent<ChasedBird>();
        dormant->AddComponent<WildBirdSpawnBehaviour>()->spawnEnabled = false;
    }
    for (int i = 0; i < 120; ++i) world.Step();  // start, and let the trails fill in
    for (auto _ : state) world.Step();
    if (ChaseSequence::main->winned) state.SkipWithError("the chase ended during the run");
    state.counters["markers"] = static_cast<double>(BirdBehindSphere::list->size());
}
BENCHMARK(BM_ChaseFrame)->Arg(10)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

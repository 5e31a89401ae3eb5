/*
 * Builds a chase without a host and gives tests access to its parts. The constructor creates the
 * object tree under `root` inside a build scope, and the accessors and bird helpers work from that
 * root. HoldDrafting adds a separate object to the world that overwrites the player's drafting
 * state each frame.
 */
#include "chase/chase_fixture.h"

#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "content/chase/chase_scene.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "platform/core/world.h"

namespace chasetest {

content::chase::CourseFile StraightCourse(float length, float splineSpeed) {
    content::chase::CourseFile course;
    course.file = "test";
    for (int i = 0; i < 5; ++i) course.points.push_back({0, 20, length * i / 4.f});
    course.splineSpeed = splineSpeed;
    return course;
}

ChaseFixture::ChaseFixture(const Setup& setup, const content::chase::CourseFile& course, bool dormantWildBird) {
    // The controller wakes when this scope closes at the end of the constructor, so birds added by
    // then are gathered. `root` has to be set before `setup` runs, because the helpers attach
    // birds to it.
    engine::World::BuildScope scope;
    root = content::chase::BuildChase(course);
    if (dormantWildBird) {
        auto* dormant = AddWildBird(0, 0, "Dormant");
        dormant->spawnEnabled = false;
    }
    if (setup) setup(*this);
}

ChaseSequence& ChaseFixture::chase() const { return *root->GetComponent<ChaseSequence>(); }
ChaserPlayer& ChaseFixture::player() const { return *root->GetComponentInChildren<ChaserPlayer>(); }
ChaseSequenceCam& ChaseFixture::cam() const { return *root->GetComponentInChildren<ChaseSequenceCam>(); }

ChasedBird* ChaseFixture::AddChasedBird(float ahead, float x, const std::string& name) {
    auto* rigObject = engine::GameObject::Create(name + " SplineRig", &root->transform());
    auto* rig = rigObject->AddComponent<ChaserSplineRig>();
    rig->splineDist = ahead;
    auto* bird = engine::GameObject::Create(name, &rigObject->transform());
    bird->transform().localPosition = {x, 0, 0};
    bird->AddComponent<FlockedChaseBird>();
    auto* chased = bird->AddComponent<ChasedBird>();
    chased->splineRig = rig;
    // Place it now, so distances are right before the first frame.
    rigObject->transform().SetPosition({0, 20, ahead});
    return chased;
}

WildBirdSpawnBehaviour* ChaseFixture::AddWildBird(int birdCount, float spawnDelay, const std::string& name) {
    ChasedBird* bird = AddChasedBird(0, 0, name);
    auto* spawn = bird->gameObject().AddComponent<WildBirdSpawnBehaviour>();
    spawn->spawnWithBirdCount = true;
    // On waking, the controller turns the counts into ranks: 5, 5 and 2 become 1, 2 and 0.
    spawn->birdCount = birdCount;
    spawn->spawnDelay = spawnDelay;
    spawn->spawningOffset = {0, 0, 20};
    return spawn;
}

}  // namespace chasetest

namespace chasetest {
namespace {
// Pins the blend at 1 while drafting; otherwise the blend is left to the game. The check on the
// reference covers a player that has been destroyed.
struct DraftingHolder : engine::Behaviour {
    engine::Ref<ChaserPlayer> player;
    bool drafting = false;
    void Update() override {
        if (auto* p = player.get()) {
            p->isDrafting = drafting;
            if (drafting) p->draftingBlend = 1;
        }
    }
};
}  // namespace

// Call it after the chase is built and once per world, because a second call adds another holder
// without removing the first. The flag is also set here at once, ahead of the holder's first
// Update.
void HoldDrafting(ChaserPlayer& player, bool drafting) {
    auto* holder = engine::GameObject::Create("DraftingHolder")->AddComponent<DraftingHolder>();
    holder->player = &player;
    holder->drafting = drafting;
    player.isDrafting = drafting;
}
}  // namespace chasetest

/*
 * Runs a chase from waking to its end: Awake claims the class-wide `main` and gathers the birds,
 * player and camera, Start hides and orders the wild birds, and Update drives everything else each
 * frame. Each update picks the target bird, spawns whatever is due, eases the time scale and speed
 * factor, and then tests for the win. Win and the two FailCheckpoint calls share a pair of flags,
 * so just one ending can start. Recruited ids and the class-wide stats build up during play and
 * reach the save through SaveStatsToDisk.
 */
#include "chase/chase_sequence.h"

#include <algorithm>

#include "chase/chase_boss_bird.h"
#include "chase/chase_host_calls.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "framework/time_man.h"
#include "framework/zorlan_singletons.h"
#include "levels/bird_data.h"
#include "levelselect/level_select_controller.h"
#include "levels/level_record.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/input.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/spline/spline.h"
#include "ui/easey_button.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

bool ChaseSequence::BossBirdCaught() const {
    if (!bossBird) return false;
    ChasedBird* bird = bossBird->GetComponent<ChasedBird>();
    return bird && bird->isFlocked();
}

void ChaseSequence::Awake() {
    // Returning before anything class-wide is written keeps the live chase's timers and stats
    // intact. Destroy lets the object last out the frame, so Start and Update test `_duplicate`
    // too.
    if (ChaseSequence* live = main.get().get(); live && live != this) {
        _duplicate = true;
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
    if (!spline) spline = engine::FindObjectOfType<engine::Spline>();
    Timer = 0.f;
    TimerRealtime = 0.f;

    chasedBirds.clear();
    for (ChasedBird* bird : GetComponentsInChildren<ChasedBird>()) chasedBirds.emplace_back(bird);
    player = GetComponentInChildren<ChaserPlayer>();
    cam = GetComponentInChildren<ChaseSequenceCam>();
    for (WildBirdSpawnBehaviour* wild : GetComponentsInChildren<WildBirdSpawnBehaviour>()) wildBirds.emplace_back(wild);
    bossBird = GetComponentInChildren<ChaseBossBird>();

    currentStats = LevelStats{};
    // The total is fixed here because GetClosestChasedBird later removes flocked birds from this
    // list.
    currentStats->birdsMax = static_cast<int>(chasedBirds.size());

    if (useCameraClip)
        for (engine::VirtualCamera* vcam : GetComponentsInChildren<engine::VirtualCamera>()) vcam->lens.farClipPlane = cameraClip;
}

void ChaseSequence::Start() {
    if (_duplicate) return;
    LevelSelectController::animateToNext = false;
    chase_host::HideLetterbox();

    for (auto& wild : wildBirds)
        if (wild) wild->gameObject().SetActive(false);
    MakeBirdCountsDistinct();

    if (cam && player) {
        cam->player = player;
        player->OnBarreledLeft.Subscribe(this, [this] {
            if (cam) cam->SwipeParticles(false);
        });
        player->OnBarreledRight.Subscribe(this, [this] {
            if (cam) cam->SwipeParticles(true);
        });
    }
}

// Turns the authored counts into a gapless spawn order. Counts 0, 0, 5 first become 0, 1, 5, then
// are sorted and renumbered 0, 1, 2. Empty references are erased first because the loops and the
// sort dereference every entry.
void ChaseSequence::MakeBirdCountsDistinct() {
    std::erase_if(wildBirds, [](const auto& wild) { return !wild; });
    for (auto& a : wildBirds)
        for (auto& b : wildBirds)
            if (b != a && b->birdCount == a->birdCount) b->birdCount += 1;
    std::stable_sort(wildBirds.begin(), wildBirds.end(),
                     [](const auto& a, const auto& b) { return a->birdCount < b->birdCount; });
    // The bird at position n spawns once the flock holds n birds.
    for (size_t i = 0; i < wildBirds.size(); ++i) wildBirds[i]->birdCount = static_cast<int>(i);
}

void ChaseSequence::Update() {
    if (_duplicate) return;
    const float dt = Time::deltaTime;
    Timer = Timer + dt;
    TimerRealtime = TimerRealtime + Time::unscaledDeltaTime;

    if (player) {
        // The result may be null when no bird qualifies, and it is passed on as it is to both the
        // player and the camera.
        ChasedBird* target = GetClosestChasedBird(player->transform().position());
        player->targetBird = target;
        if (cam) cam->SetSpeedBoostCamTarget(target);
    }

    for (auto& wild : wildBirds)
        if (wild && wild->ShouldSpawn()) SpawnWildBird(*wild);

    // Unscaled time keeps this easing at the same pace while the game is slowed. At 60 frames a
    // second each step closes about a fifteenth of the gap to the target.
    TimeMan::gameTimescale = Mathf::Lerp(TimeMan::gameTimescale, timescaleTarget, Time::unscaledDeltaTime * 4);
    UpdateGlobalSpeed(dt);

    // This holds again on every frame after the last bird joins; Win() ignores the repeats. With
    // no wild birds at all, the first update wins.
    if (wildBirds.empty() || AllBirdsFlocked()) Win();
    DebugShortcuts();
}

// The first matching state sets the goal, so a trick outranks a boost, a boost a duel and a duel
// drafting; the factors do not multiply. The speed moves toward the goal by 0.5 per scaled second:
// from 1 to a trick's 5 takes 8 s, and from 2.5 back to 1 takes 3 s.
void ChaseSequence::UpdateGlobalSpeed(float dt) {
    float factor = 1;
    if (player) {
        if (player->isGlobalSpeedTricking) {
            factor = 5;
        } else if (player->isBoosting()) {
            factor = 2.5f;
        } else if (player->inDuelZone) {
            factor = 1.75f;
        } else if (player->isDrafting) {
            factor = 1.5f;
        }
    }
    chaseSplineSpeedTarget = Mathf::MoveTowards(chaseSplineSpeedTarget, factor, dt * 0.5f);
    ChaserSplineRig::SetGlobalSpeedMultiplier(chaseSplineSpeedTarget);
}

void ChaseSequence::DebugShortcuts() {
    if (engine::Input::GetKeyDown(engine::KeyCode::L) || EaseyButton::LowerLeftWasPressed) Win();
    if (engine::Input::GetKeyDown(engine::KeyCode::K))
        for (auto& wild : wildBirds)
            if (wild) wild->spawnDelay = 0;
}

ChasedBird* ChaseSequence::GetClosestChasedBird(const Vector3& position) {
    if (Time::frameCount % 10 == 0)
        std::erase_if(chasedBirds, [](const auto& bird) { return !bird || bird->isFlocked(); });
    ChasedBird* best = nullptr;
    float bestDistance = 9999;
    for (auto& ref : chasedBirds) {
        ChasedBird* bird = ref.get();
        if (!bird || !bird->gameObject().activeInHierarchy()) continue;
        const float d = Vector3::Distance(position, bird->transform().position());
        // The strict comparison keeps the earlier bird in the list when two are equally far away.
        if (d < bestDistance) {
            bestDistance = d;
            best = bird;
        }
    }
    return best;
}

void ChaseSequence::SpawnWildBird(WildBirdSpawnBehaviour& behaviour) {
    behaviour.Spawn();
    if (behaviour.lookAtWhenSpawn && cam) {
        cam->timedLookTarget = &behaviour.gameObject();
        cam->timedLookTimer = 1;
    }
    if (behaviour.doPanelPopup) {
        ChasedBird* bird = behaviour.bird();
        if (bird && bird->birdData) chase_host::ShowBossPanel(bird->birdData->GetName());
    }
}

// An entry without a bird counts as not flocked, so the chase cannot be completed while one is
// still missing. An empty list gives true.
bool ChaseSequence::AllBirdsFlocked() const {
    for (const auto& wild : wildBirds) {
        ChasedBird* bird = wild ? wild->bird() : nullptr;
        if (!bird || !bird->isFlocked()) return false;
    }
    return true;
}

void ChaseSequence::Win() {
    if (winned || failed) return;
    // Set before the routine starts, so that neither another Win() nor a failed checkpoint can
    // begin a second ending while it runs.
    winned = true;
    StartRoutine(WinRoutine());
}

void ChaseSequence::FailCheckpoint(int requiredBirds, int flockCount) {
    if (winned || failed) return;
    failed = true;
    // Picks singular or plural for the needed count: 1 gives "1 bird", 3 gives "3 birds". A
    // negative flock count is shown as 0. The routine takes the finished text by value, so it
    // outlives this call.
    const auto birds = [](int n) { return std::to_string(n) + (n == 1 ? " bird" : " birds"); };
    StartRoutine(FailRoutine("This checkpoint needed " + birds(requiredBirds) + " in your flock; you had " +
                             std::to_string(std::max(flockCount, 0)) + "."));
}

void ChaseSequence::FailCheckpoint() {
    if (winned || failed) return;
    failed = true;
    StartRoutine(FailRoutine("The birds got away."));
}

void ChaseSequence::SpeedAnticipationAnimation() {
    isAnticipating = true;
    if (cam) cam->StartSpeedAnticipationAnimation();
    // The 0.99 scale and the `isAnticipating` flag go up together, and the callback below puts
    // both back after its 0.8 delay.
    TimeMan::anticipationTimescale = 0.99f;
    Invoke(
        [this] {
            TimeMan::anticipationTimescale = 1.f;
            isAnticipating = false;
        },
        0.8f, true);
}

void ChaseSequence::BirdCollected(const std::string& birdId) { collectedBirdIds.push_back(birdId); }

void ChaseSequence::CalculateRating() {
    LevelStats& stats = currentStats;
    const int c = stats.birdsCollected;
    const int m = stats.birdsMax;
    // Tested first, so a full set earns 3 however small it is: 1 of 1 gives 3, while 1 of 5 gives
    // 1 and 4 of 5 gives 2. A level with no birds, 0 of 0, also gives 3.
    if (c == m) {
        stats.rating = 3;
    } else if (c >= 2) {
        stats.rating = 2;
    } else if (c == 1) {
        stats.rating = 1;
    } else {
        stats.rating = 0;
    }
}

// CalculateRating must have run before this, because the rating is copied into the level's record.
// Without a current level nothing is saved, even if `levelData` is set. Recruited ids go into the
// flock shared by the whole save, while rating, birds and time go to the one level's record; the
// disk write comes last so that it holds both.
void ChaseSequence::SaveStatsToDisk() {
    ZorlanLevel* current = ZorlanLevels::GetCurrent();
    if (!current) return;
    ZorlanLevel* level = levelData ? levelData : current;
    ZorlanSaveData& save = SaveMan::CurrentSave();
    for (const std::string& id : collectedBirdIds) save.flock.AddBird(id);
    const LevelStats& stats = currentStats;
    ZorlanSaveData::Level& record = save.GetLevel(level->id());
    currentStats->newBest = level_record::Record(record, FinishedRun{stats.rating, stats.birdsCollected, stats.time});
    ZorlanSingletons::main->saveMan->SaveToDisk();
}

// Reloading the scene brings a new controller with both ending flags down, and its Awake resets
// the class-wide timers and stats.
void ChaseSequence::Restart() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

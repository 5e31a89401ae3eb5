#pragma once
// ChaseSequence: the one controller of a chase level. It owns the chase spline and the base speed,
// gathers the player, the chase camera and the chased birds below itself, spawns the wild birds as
// the player's flock grows, eases the game's time scale and the chase-wide speed factor, runs the
// swipe and trick waits, and decides the win or the fail: rating, saving and the next scene.
#include <string>
#include <vector>

#include "chase/level_stats.h"
#include "input/swipe_dir.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Spline;
}
class ChaseBossBird;
class ChasedBird;
class ChaserPlayer;
class ChaseSequenceCam;
class WildBirdSpawnBehaviour;
class ZorlanLevel;

class ChaseSequence : public engine::Behaviour {
public:
    engine::Ref<engine::Spline> spline;  // the first spline of the scene when unset
    float splineSpeed = 0;               // base forward speed along the spline
    bool useCameraClip = false;
    float cameraClip = 1000;
    static inline engine::ClassWide<engine::Ref<ChaseSequence>> main;
    static inline engine::ClassWide<LevelStats> currentStats;
    static inline engine::ClassWide<float> Timer{0.f};          // scaled seconds since waking
    static inline engine::ClassWide<float> TimerRealtime{0.f};  // unscaled seconds since waking
    // Raised at the end of the win; with listeners the controller loads no scene itself.
    engine::Event<> onWin;
    // Raised after the fail notice with the reason in one line; with listeners the controller
    // loads no scene itself.
    engine::Event<const std::string&> onLose;
    ZorlanLevel* levelData = nullptr;  // saved into; the current level when unset
    std::vector<engine::Ref<ChasedBird>> chasedBirds;
    engine::Ref<ChaserPlayer> player;
    engine::Ref<ChaseSequenceCam> cam;
    float chaseSplineSpeedTarget = 1;  // the chase-wide speed factor
    float chaseReachDistance = 3;      // not read
    std::vector<engine::Ref<WildBirdSpawnBehaviour>> wildBirds;  // in spawn order after the start
    engine::Ref<ChaseBossBird> bossBird;
    float timescaleTarget = 1;
    bool isAnticipating = false;
    bool winned = false;  // never cleared
    bool failed = false;  // never cleared; a lost chase can no longer be won, nor lost twice
    std::vector<std::string> collectedBirdIds;
    engine::Event<> EnteredSwipeZone;
    engine::Event<> Swiped;

    bool BossBirdCaught() const;

    // Starts the win once; later calls do nothing.
    void Win();
    // Loses the chase at a checkpoint that wanted `requiredBirds` in the flock and saw `flockCount`.
    void FailCheckpoint(int requiredBirds, int flockCount);
    void FailCheckpoint();
    // Waits for a swipe `dir` (Omni: either way), or for a trick. A tutorial wait stops the world
    // until the swipe, for at most kTutorialWaitLimit real seconds; a wait in play runs on for
    // kWaitInPlay seconds. The player's matching swipe, from any input, ends it in success.
    static constexpr float kWaitInPlay = 3;
    static constexpr float kTutorialWaitLimit = 30;
    void QuicktimeWaitForSwipe(SwipeDir dir, bool tutorial);
    void QuicktimeWaitForTrick(SwipeDir dir, bool tutorial);
    void SpeedAnticipationAnimation();
    void BirdCollected(const std::string& birdId);
    // Nearest live chased bird closer than 9999; every 10th frame drops the flocked ones first.
    ChasedBird* GetClosestChasedBird(const engine::Vector3& position);
    bool AllBirdsFlocked() const;
    void CalculateRating();
    void SaveStatsToDisk();
    void Restart();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MakeBirdCountsDistinct();
    void SpawnWildBird(WildBirdSpawnBehaviour& behaviour);
    void UpdateGlobalSpeed(float dt);
    void DebugShortcuts();
    engine::Routine WinRoutine();
    engine::Routine FailRoutine(std::string reason);
    bool WaitGoesOn(float& left, float& realLeft, bool tutorial, bool pending) const;
    engine::Routine SwipeWaitRoutine(bool tutorial);
    engine::Routine TrickWaitRoutine(bool tutorial);

    bool _duplicate = false;  // a second controller, going away at the end of its first frame
};

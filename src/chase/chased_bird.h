#pragma once
// ChasedBird: a bird ahead of the player on the chase spline. It wanders sideways between lanes,
// keeps within its lead of the player, drags a contrail the player drafts in, and now and then lays
// a smoke tunnel (a fart) behind itself by writing the tunnel's stretch into the shared tunnel
// record, where the player can trick. It tells its listeners when the player calls out to it or
// reaches it; once recruited its flocked behaviour takes over and only its animation runs on.
//
// Every chased bird carries a WildBirdSpawnBehaviour (its lead comes from the spawn offset); a bird
// without one cannot wake: it logs an error and takes no part in the chase. Its kind (ChaseWildBird,
// ChaseBossBird) sits on the same object.
#include <limits>
#include <vector>

#include "chase/deadzones.h"
#include "input/swipe_dir.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

namespace engine {
class Animator;
class BrownianMotion;
class ParticleSystem;
class Spline;
}  // namespace engine
class BirdContrail;
class BirdData;
class ChasedBirdBehind;
class ChaserPlayer;
class ChaserPlayerFlock;
class ChaserSplineRig;
class FlockedChaseBird;
class FlyingBirdAnimator;
class SmokeBoostRing;
class SOTunnelZones;
class TransformHistory;
class WingtipContrailController;

class ChasedBird : public engine::Behaviour {
public:
    // Every enabled chased bird that woke, in the order they were enabled.
    static inline engine::ClassWide<std::vector<engine::Ref<ChasedBird>>> list{};

    engine::Ref<ChaserSplineRig> splineRig;  // the first rig in the parents, or made when waking
    engine::Ref<engine::ParticleSystem> cawkParticles;  // not read
    engine::Ref<TransformHistory> transformHistory;     // on the same object, added when missing
    engine::Ref<FlockedChaseBird> flockedBehaviour;     // on the same object
    engine::Ref<WingtipContrailController> wingtipContrail;  // below, found when waking
    engine::Ref<FlyingBirdAnimator> birdAnim;                 // below, found when waking
    engine::Ref<ChasedBirdBehind> birdBehind;                 // below (inactive too), found when waking
    std::vector<engine::Ref<BirdContrail>> allContrails;      // body contrails below, found when waking
    float contrailSpeed = 0;  // factor on the player's draft speed behind this bird (wild 1, boss 0)
    bool listeningForCallOut = false;
    bool listeningForReachMe = false;  // set when waking
    float reachDistance = 2;
    float currentDuelDistance = 0;  // not read
    float playerBoostPower = 1;     // factor on the player's boost while this bird is its target
    BirdData* birdData = nullptr;   // the bird's catalogue entry
    engine::Vector3 trackForward{0, 0, 0};       // not read
    engine::Vector3 calculatedForward{0, 0, 0};  // the last non-zero world movement in one frame
    engine::Vector3 lastPos{0, 0, 0};
    engine::Vector3 lastVelocity{0, 0, 0};  // not read
    // Lane requests of the kinds and Teleport write these; no movement reads them.
    engine::Vector3 targetLanePosition{0, 0, 0};
    engine::SpringVector3 laneDamper;
    float _panSpeed = 0;  // sideways approach rate when far from the player
    float contrailTimer = 0;  // seconds of glide after a roll
    float flapGlideBlend = 0;
    engine::Ref<engine::BrownianMotion> brownianNoiseWrapper;  // below, found when waking
    float noiseAmount = 0.1f;  // the noise mover's target position amplitude
    bool laneControl = false;  // read by no movement
    bool autoRotation = true;  // turn towards the direction of travel
    engine::Vector3 lastLocalPos{0, 0, 0}, smoothedInstantAccel{0, 0, 0}, smoothedVelocity{0, 0, 0},
        lastInstantVelocity{0, 0, 0};
    float speedBoostBurnRate = 1;
    float speedBoostFuelTank = 3;
    float speedBoostBurnTank = 0;  // boosting while above 0
    float speedBoostSpeed = 7;     // along the spline, units per second
    engine::Event<ChaserPlayer*> OnPlayerCalledOutToMe, OnPlayerReachedMe;  // each raised once
    float _laneWidth = 0;  // half-width of the wander range, in lanes of one unit
    float _minChangeLaneTime = 0, _maxChangeLaneTime = 0;
    float _xTarget = 0, _xDriver = 0, _xTargetTimmer = 0, _xTargetSwitchDelay = 0;
    float maximumDistanceFromPlayer = 0;  // the largest lead, from the spawn offset
    engine::Ref<SmokeBoostRing> boostRing;  // hidden before the first frame; emits the fart sounds
    std::vector<Deadzones> _fartDeadZones;
    engine::Ref<engine::Spline> _deadZoneSpline;  // only for drawing the dead zones in an editor
    SOTunnelZones* _boostRange = nullptr;         // the shared tunnel record
    float _maxFartDurration = 0;  // seconds a tunnel keeps growing
    // Game clock at the last fart. Set to long ago when waking, so a bird that has not farted yet
    // never extends the shared tunnel (the clock starts at 0 in a run that opens on a chase).
    float _fartTimmer = 0;
    float _boostLeadOffset = 0.02f;  // not read
    float _fartRadius = 0;           // tunnel radius written to the record
    engine::Ref<engine::Animator> _rollAnimator;  // receives the trigger "rollright"
    engine::Ref<engine::ParticleSystem> trickModeParticles, swipeDirectionParticles_Right, swipeDirectionParticles_Left;
    bool _lockXForFarting = false;  // fly to the rail to fart
    bool _wasGlobalSpeedBoosting = false;
    bool _wasInFartWindow = false;

    static constexpr float kLongAgo = -std::numeric_limits<float>::infinity();

    // The flocked behaviour's isFlocked (false without one).
    bool isFlocked() const;
    // Outside every dead zone at the rig's current TF.
    bool isClearToFart() const;
    // A tunnel of this bird is still growing. Assigning any value ends it (the timer goes to the
    // tunnel length, as the refused tunnel end does).
    bool _hasTimeToFart() const;
    void Set_hasTimeToFart(bool);
    // |local x| below half the record's tunnel radius.
    bool _isCloseToRail() const;
    static constexpr float callDist() { return 7; }
    ChaserSplineRig* GetSplineRig() const;
    // Woke with its spawn rule and takes part in the chase.
    bool woke() const { return _woke; }

    void PlayerCalledOut(ChaserPlayer* p);
    void PlayerReachedMe(ChaserPlayer* p);
    // Recruits the bird into `player`'s flock.
    void SetFlocked(ChaserPlayerFlock* player);
    // True makes every body contrail glow for a moment; false does nothing.
    void SetDraftingStatus(bool isDrafting);
    void WildBird_SpeedFart(bool _incShowTutorial);
    void BossBird_SpeedFart(SwipeDir _incDir, bool _incShowTutorial);
    // A trick tunnel one second from now.
    void DelayedTrickFart();
    void SharedTrickFart();
    void Cawk();
    void TurnOffContrails();
    // Inside the chase camera's view (x and y in 0..1; depth not tested). True without a chase
    // camera: nothing hides the bird then.
    bool isWithinCameraView() const;
    // World position; the lane spring lands on the new local position at rest.
    void Teleport(const engine::Vector3& pos);
    void BarrelRoll(bool rightRoll);
    void Spin();
    void BoostAway();
    void SetNoise(bool active);
    void GetInFartPosition();
    void ReleaseFartPosition();
    void SetLane(float lane_x);
    bool CanCallOut() const;
    bool IsBoosting() const { return speedBoostBurnTank > 0; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The per-frame steps, in their order.
    void GrowTunnel();
    void WatchPlayerTrick(ChaserPlayer& player);
    float LeadLimit(ChaserPlayer& player);  // returns the gap to the player along the spline
    void Noise(float dt);
    void Height(float dt);
    void Wander(float gap, float dt);
    void EndTunnel();
    void MotionEstimates(float dt);
    void AnimationStep(float dt);
    void BoostStep(float dt);

    void NewWanderTarget();
    void SpeedFart();
    void OnRoll() { contrailTimer = 2.5f; }
    void FindParts();
    engine::GameObject& FartEmitter();

    bool _woke = false;
};

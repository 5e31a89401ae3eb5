#pragma once
// ChaserPlayer: the player's bird in a chase. Its spline rig carries it forward; the bird itself
// moves sideways in a lane around the rail, steered by dragging the pointer like a horizontal
// joystick, and gains spline distance while drafting and boosting (and loses it while stunned).
// It also feeds the animation driver, the camera's follow targets, the boost trail and the glow.
#include "input/swipe_dir.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Spline;
class TrailRenderer;
class Transform;
}  // namespace engine
class ChasedBird;
class ChasedBirdBehind;
class ChaserPlayerFlock;
class ChaserSplineRig;
class FlyingBirdAnimator;
struct SOBool;
struct SOFloat;
class SOTunnelZones;
class TransformHistory;

class ChaserPlayer : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<ChaserPlayer>> main;

    engine::Ref<ChaserPlayerFlock> flock;
    engine::Ref<TransformHistory> transformHistory;
    engine::Ref<ChaserSplineRig> splineRig;
    engine::Event<> OnBoost;
    engine::Event<ChasedBird*> OnPickUpWildBird;
    float width = 3;  // lane half-width
    bool _showLaneWith = true;
    engine::Ref<engine::Spline> _debugSpline;
    float height = 2, maxZ = 8, minZ = -8;  // not read
    float draftingSpeed = 1.5f;  // before the drafted bird's contrailSpeed factor
    engine::Ref<FlyingBirdAnimator> birdAnim;
    engine::Ref<engine::Transform> smoothedTransform, smoothedTransform2;  // camera follow targets
    bool waitForBoost = false, waitForTrick = false;
    SwipeDir waitForBoostIsDirectional = SwipeDir::Omni;
    bool isDrafting = false, wasDrafting = false;
    bool isInRollZone = false, justEnteredRollZone = false, insideFartWindow = false, missingFartWindow = false,
         justExitedRollZone = false, wasInRollZoneLastFrame = false;
    float draftingTimer = 0, notDraftingTimer = 0;
    float deltaToContrail = 0;
    float draftingBlend = 0;
    engine::Ref<engine::ParticleSystem> cawkParticles;  // not read
    engine::AnimationCurve accelerationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);  // not read
    float mouseSmoothingFactor = 40;
    float movementSpeed = 17, forwardMv = 1;  // not read
    engine::Vector2 joystickOrigin{0.5f, 0.5f};  // neutral touch point, in screen widths
    // How far off joystickOrigin a fully held steering key puts the virtual thumb, in screen widths.
    static constexpr float kKeySteerReach = 0.2f;
    engine::Vector2 joyStick{0, 0};  // not read
    engine::Vector2 smoothedMousePos{0, 0}, lastMousePos{0, 0};
    bool isTouching = false, wasTouching = false;
    bool isGlobalSpeedTricking = false;
    float globalSpeedTrickTimer = 0;
    engine::Vector3 lastLocalPos{0, 0, 0};
    float xVelocity = 0;
    engine::Vector3 smoothedInstantAccel{0, 0, 0}, smoothedVelocity{0, 0, 0}, lastInstantVelocity{0, 0, 0};
    engine::Vector3 movement{0, 0, 0};  // never written
    float flapGlideBlend = 0;
    float driftingTimer = 0;
    float barrellingTimer = 0;
    bool _wasBoosing = false;
    float speedBoostCameraAdd = 0;  // not read
    float speedBoostBurnRate = 1;
    float speedBoostFuelTank = 3;
    float speedBoostBurnTank = 0;  // boosting while above 0
    float speedBoostTimer = 0;
    float speedBoostSpeed = 2;
    float speedBoostAddOverTime = 0;
    bool _isBoostingAfterWildBird = false;
    engine::Material* originalMat = nullptr;
    engine::Material* speedBoostReadyMat = nullptr;  // not used
    engine::Ref<engine::Renderer> playerMesh;  // the body; receives "_BoostGlow"
    engine::Ref<engine::TrailRenderer> trickModeTrail;
    engine::Ref<engine::MeshRenderer> trickModeGlow;  // tunnel glow: shown while its alpha is above this
    static constexpr float kGlowVisibleAlpha = 0.01f;
    float boostGlow = 0;
    float assistAquireRadius = 0.8f, assistStayRadius = 1, assistRadiusNoInputMult = 0.2f, assistRadiusBoostMult = 1.5f;
    float assistStrengthBase = 0.2f, assistStrengthBoosting = 0.8f;  // not read
    engine::Ref<ChasedBirdBehind> assistBirdTarget;
    engine::Ref<ChasedBird> draftingTarget;  // kept after leaving the contrail
    engine::Ref<ChasedBird> targetBird;      // written every frame by the chase controller
    bool inDuelZone = false;
    engine::Vector3 assistTargetPos{0, 0, 0};
    float assistStrengthCurrent = 0;
    engine::Event<> OnBarreledLeft, OnBarreledRight, OnEnteredFartZone, OnMissedFartZone, Swiped;
    bool debug = false;
    engine::Ref<engine::MeshRenderer> debugCube1;
    float _speedWhileStunned = 0;
    SOFloat* _stunDurration = nullptr;  // shared pending stun seconds; hazards add to it
    int stunnedHash;
    engine::Ref<engine::Animator> _birdAnimator;
    SOBool* _stunImmunity = nullptr;
    float _unImmuneDelay = 0;
    float _globalSpeedTrickBoostDurration = 0;
    float startAtOffset = 0;  // TF the rig starts at; only honoured in an editor, so always 0 here
    bool _triggerFarts = true;
    bool _touched = false;
    int _boostingHash;
    SOTunnelZones* _boostDataSO = nullptr;
    float _boostMagnet = 0;  // not read
    engine::Ref<engine::AudioSource> _enterContrailSFX;
    engine::RoutineHandle blinkRoutine;  // not used
    engine::SpringVector2 joystickSpring{{0.5f, 0.5f}, 10};  // not read

    ChaserPlayer();

    bool isBoosting() const { return speedBoostBurnTank > 0; }
    float isBoostingTimer() const { return speedBoostTimer; }
    float boostTimerNormalized() const { return speedBoostBurnTank / speedBoostFuelTank; }
    bool isBarrelling() const { return barrellingTimer > 0; }
    FlyingBirdAnimator* BirdAnimator() const { return birdAnim.get(); }
    // The animation driver's side-turn transform.
    engine::Transform* orientationTransform() const;

    // Adds to the shared stun time unless immune.
    void Stun(float duration);
    // One call per swipe. In the roll zone, with no boost or trick window running and the tunnel
    // asking for that side (or either), the swipe tricks; anywhere else the bird only tips halfway.
    void OnSwipeLeft();
    void OnSwipeRight();
    // The tunnel's trick: speed window plus boost fuel.
    void SpeedTrick();
    // A trick tunnel's trick: the speed window only.
    void GlobalSpeedTrick();
    void Cawk();
    void ExitSpeedBoost();
    void TurnOnTouchPopup() { _touched = false; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TouchPrompt();
    void UpdateTunnelState(float dt);
    void MovementStep(float dt);
    void ReachBirds();
    void DetectContrails(float dt);
    void RecordAssistPoint();
    void Swipe(bool right);
    void MotionEstimates(float dt);
    void AnimationStep(float dt);
    void FollowTargets(float dt);
    void TrickWindow(float dt);
    void TrailAndGlow(float dt);
    // The local x the lane is centred on and its half-width.
    void Lane(float& centre, float& halfWidth) const;
    // Inside the current tunnel's radius.
    bool InTunnelRadius() const;

    float _levelLoadTime = 0;
    bool _duplicate = false;  // a second player, going away at the end of its first frame
};

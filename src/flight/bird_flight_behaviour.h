#pragma once
// BirdFlightBehaviour: free flight of one bird. Moves it forward at a base speed, holds it at a
// skimming height over the ground a physics ray finds below and ahead, trades height for momentum,
// turns it by a turn driver (-1 left .. 1 right) and burns the boost fuel that swipes pour in. It
// pitches and banks two child transforms of the model to match, and feeds the animator's
// flap-or-glide blend. It reads no input: feeders call SetTurnDriver and AddToBoost.
//
// Tunables have no defaults of their own: the scene sets them per bird.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"

class FlyingBirdAnimator;

class BirdFlightBehaviour : public engine::Behaviour {
public:
    // How far the ground ray reaches.
    static constexpr float GroundRayLength = 500.0f;

    // Scene references. The model transforms and the animator may be left empty (a bird without a
    // model still flies).
    engine::LayerMask _rayCastMask;
    engine::Ref<FlyingBirdAnimator> _birdAnimator;
    engine::Ref<engine::Transform> _pitchTransformRef;
    engine::Ref<engine::Transform> _bankTransformRef;

    // Speeds in world units per second, angles in degrees; "Amp" values are lerp rate factors.
    float _baseFlightSpeed = 0;
    float _momentumMax = 0;
    float _momentumAmpSpeed = 0;   // growth per second while descending
    float _momentumDampSpeed = 0;  // loss per second while climbing
    float _boostReservesMax = 0;
    float _boostReservesRegenSpeed = 0;
    float _boostFuelBurnRate = 0;
    float _boostRegenCooldown = 0;  // seconds after burning stops before the reserve refills
    float _boostPower = 0;          // extra forward speed while fuel burns
    float _boostSmoothingAmp = 0;
    float _turnAmount = 0;  // yaw rate at a smoothed driver of 1
    float _turnAmp = 0;
    float _skimmingHeight = 0;
    float _skimTolorance = 0;  // half-width of the band in which height is held
    float _riseSpeed = 0;
    float _dropSpeed = 0;
    float _diveHight = 0;  // above this the bird dives instead of sinking
    float _diveSpeed = 0;
    float _elevationAmp = 0;
    float _dangerCloseDistance = 0;
    float _dangerCloseSpeed = 0;  // climb speed when too low or when no ground is found
    float _bankingMax = 0;
    float _pitchAmp = 0;

    // State.
    float _turnDriver = 0;
    float _turnSmoothing = 0;
    float _elevationDriver = 0;  // vertical speed, positive climbs
    float _currentMomentum = 0;
    float _pitchDriver = 0;  // 0 straight down, 0.5 level, 1 straight up
    float _pitchXUlar = 0;
    float _bankZUlar = 0;
    bool _groundIsDetected = false;
    engine::RaycastHit _currentGround;  // only its point is used
    float _boostBurningTank = 0;
    float _boostReserveTank = 0;
    float _boostRegenDelayTimer = 0;
    float _boostMomentum = 0;
    float _landingBlend = 0;  // scale of all motion; 1 from the first frame on
    engine::Vector3 _deltaTranslation{0, 0, 0};
    float flapBlendValue = 0;  // 0 glide .. 1 flap

    void SetTurnDriver(float _incDriver) { _turnDriver = _incDriver; }
    // A swipe: the whole reserve starts burning and half of it stays in reserve.
    void AddToBoost();
    bool IsBoosting() const { return _boostBurningTank > 0; }
    float landingBlend() const { return _landingBlend; }
    void SetLandingBlend(float value) { _landingBlend = value; }

    // The vertical speed the bird aims at for the last ground the ray found.
    float VerticalTarget() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void UpdateBoostFuel(float dt);
    void UpdatePosition(float dt);
    void UpdateTurning(float dt);
    void UpdatePitchAndBank(float dt);
    void UpdateAnimation(float dt);
};

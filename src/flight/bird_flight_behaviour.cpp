/*
 * Turns boost fuel, ground height and a turn driver into motion, then poses the model to match.
 * FixedUpdate stores the latest ground hit, and VerticalTarget reads it when the position step
 * runs. The order inside Update matters: the fuel step sets the boost momentum that the position
 * step adds, and the position step leaves its velocity in _deltaTranslation for the pitch.
 */
#include "flight/bird_flight_behaviour.h"

#include "flight/flying_bird_animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

// With 2 burning and 8 in reserve, a call leaves 10 burning and 4 in reserve; a second call at
// once adds only those 4.
void BirdFlightBehaviour::AddToBoost() {
    engine::Debug::Log("Boost");
    _boostBurningTank += _boostReserveTank;
    _boostReserveTank *= 0.5f;
}

// Height is taken to the point the slanted ray hit, so it answers to ground ahead. With a skimming
// height of 10, a tolerance of 1 and a dive height of 30, heights from 9 to 11 give 0, 12 sinks
// and 31 dives.
float BirdFlightBehaviour::VerticalTarget() const {
    if (!_groundIsDetected) return _dangerCloseSpeed;
    const float h = transform().position().y - _currentGround.point.y;
    // The first rule that holds wins: the dive rule comes before the sink rule on purpose.
    if (h < _dangerCloseDistance) return _dangerCloseSpeed;
    if (h < _skimmingHeight - _skimTolorance) return _riseSpeed;
    if (h > _diveHight) return -_diveSpeed;
    if (h > _skimmingHeight + _skimTolorance) return -_dropSpeed;
    return 0;
}

void BirdFlightBehaviour::Start() { _landingBlend = 1.0f; }

void BirdFlightBehaviour::Update() {
    const float dt = Time::deltaTime;
    UpdateBoostFuel(dt);
    UpdatePosition(dt);
    UpdateTurning(dt);
    UpdatePitchAndBank(dt);
    UpdateAnimation(dt);
}

void BirdFlightBehaviour::UpdateBoostFuel(float dt) {
    if (_boostBurningTank > 0) {
        _boostRegenDelayTimer = _boostRegenCooldown;
        // Not clamped at 0: the small negative rest counts against the next boost.
        _boostBurningTank -= _boostFuelBurnRate * dt;
    } else if (_boostRegenDelayTimer > 0) {
        _boostRegenDelayTimer -= dt;
    } else {
        _boostReserveTank = Mathf::Clamp(_boostReserveTank + _boostReservesRegenSpeed * dt, 0.0f, _boostReservesMax);
    }
    _boostMomentum = Mathf::Lerp(_boostMomentum, _boostBurningTank > 0 ? _boostPower : 0.0f, _boostSmoothingAmp * dt);
}

void BirdFlightBehaviour::UpdatePosition(float dt) {
    const Vector3 forward = transform().forward().normalized();
    _elevationDriver = Mathf::Lerp(_elevationDriver, VerticalTarget() * _landingBlend, dt * _elevationAmp);

    // Descending builds momentum, climbing bleeds it; level flight keeps it.
    if (_elevationDriver > 0)
        _currentMomentum = Mathf::MoveTowards(_currentMomentum, 0, _momentumDampSpeed * dt);
    else if (_elevationDriver < 0)
        _currentMomentum = Mathf::MoveTowards(_currentMomentum, _momentumMax, _momentumAmpSpeed * dt);

    const Vector3 velocity = forward * _baseFlightSpeed + Vector3::up * (_elevationDriver * _landingBlend) +
                             forward * _currentMomentum + forward * _boostMomentum;
    _deltaTranslation = velocity;
    // The landing blend also scales the elevation target and the vertical term above, so once
    // settled at 0.5, forward travel halves while vertical travel drops to an eighth.
    transform().SetPosition(transform().position() + velocity * (dt * _landingBlend));
}

void BirdFlightBehaviour::UpdateTurning(float dt) {
    _turnSmoothing = Mathf::Lerp(_turnSmoothing, _turnDriver, dt * _turnAmp);
    transform().Rotate(Vector3::up, _turnAmount * dt * _turnSmoothing, engine::Space::Self);
}

void BirdFlightBehaviour::UpdatePitchAndBank(float dt) {
    const float climb =
        _deltaTranslation.sqrMagnitude() > 0 ? Vector3::Dot(_deltaTranslation.normalized(), Vector3::up) : 0.0f;
    // A velocity rising at 30 degrees has a climb of 0.5, which aims the driver at 0.75 and the
    // model at -45 degrees, nose up.
    _pitchDriver = Mathf::Lerp(_pitchDriver, climb * 0.5f + 0.5f, _pitchAmp * dt);
    _pitchXUlar = Mathf::Lerp(90, -90, _pitchDriver);
    if (auto* pitch = _pitchTransformRef.get()) pitch->localRotation = Quaternion::Euler(_pitchXUlar, 0, 0);

    // A driver beyond ±1 turns faster but banks no further.
    const float c = Mathf::Clamp(_turnDriver, -1.0f, 1.0f);
    // Reads the raw driver, not the smoothed one, since the Slerp below does the easing. With a
    // maximum of 40, a driver of 0.5 gives -20 degrees.
    _bankZUlar = Mathf::Lerp(_bankingMax, -_bankingMax, c * 0.5f + 0.5f);
    if (auto* bank = _bankTransformRef.get())
        bank->localRotation = Quaternion::Slerp(bank->localRotation, Quaternion::Euler(0, 0, _bankZUlar), dt * 4);
}

void BirdFlightBehaviour::UpdateAnimation(float dt) {
    // At half blend or less the flap value freezes and the animator is no longer fed from here.
    if (_landingBlend <= 0.5f) return;
    flapBlendValue = Mathf::Lerp(flapBlendValue, _boostBurningTank > 0 ? 1.0f : 0.0f, dt * 5);
    if (auto* animator = _birdAnimator.get()) animator->SetFlapGlideBlend(flapBlendValue);
}

void BirdFlightBehaviour::FixedUpdate() {
    // Halfway between straight down and straight ahead, so rising ground is seen before it is under us.
    const Vector3 direction = Vector3::Slerp(Vector3::down, transform().forward().normalized(), 0.5f);
    engine::RaycastHit hit;
    // On a miss the old hit stays stored but unread, because VerticalTarget checks this flag first
    // and climbs.
    _groundIsDetected = engine::Physics::Raycast(transform().position(), direction, hit, GroundRayLength, _rayCastMask);
    if (_groundIsDetected) _currentGround = hit;
}

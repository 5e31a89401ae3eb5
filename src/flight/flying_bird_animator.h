#pragma once
// FlyingBirdAnimator: the animation driver on every bird model. It switches the bird's animator
// between flying and perched, feeds the flap-or-glide blend, starts the roll tricks, and banks a
// child transform — from the sideways motion of a reference transform, or through damped springs
// toward a target bank angle. A mirroring bird copies another bird's blend and flap speed.
#include <cstdint>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

class WingtipContrailController;
class BurstRingFX;
class BarrelRollFXController;

class FlyingBirdAnimator : public engine::Behaviour {
public:
    // Also the names of the animator states.
    enum class State : int32_t { Flying = 0, Perched = 1 };

    static constexpr std::string_view FlapGlideBlendParam = "Blend";
    static constexpr std::string_view FlapSpeedParam = "FlapSpeed";  // no operation sets it

    // Set per scene; the big roll plays on its own animator (it may be the bird's animator).
    engine::Ref<engine::Animator> barrelRollAnimator;
    engine::Ref<engine::Transform> bankingTransform;
    engine::Ref<engine::Transform> sideTurnTransform;  // optional: turned to face the motion
    engine::Ref<BurstRingFX> burstFX;                    // optional
    engine::Ref<BarrelRollFXController> barrelRollFX;    // optional

    float flappingBlend = 0;  // 0 glide .. 1 flap
    float bankingPower = 1.1f;
    float pitchPower = 3;      // not used
    float sideTurnPower = 1;   // not used
    engine::SpringQuaternion sideTurnTweener{engine::Quaternion::identity, 20};
    engine::SpringFloat pitchTweener{0.0f, 15};
    engine::SpringQuaternion bankingTweener{engine::Quaternion::identity, 20};
    float flapSpeed = 0;
    float targetFlapSpeed = 1;
    // Set by the chase flock: this bird then shows that bird's blend and flap speed.
    engine::Ref<FlyingBirdAnimator> mirroring;
    // Found on the same object before the first frame when not set.
    engine::Ref<WingtipContrailController> contrailController;
    engine::Vector3 lastPos{0, 0, 0};
    engine::Event<> OnRoll;  // a barrel roll or the big roll started
    // Optional: its sideways local motion drives the bank (a chased bird's own transform).
    engine::Ref<engine::Transform> xPosRefTransform;
    float bankingTracker = 0;  // smoothed sideways motion, -1..1

    // The bird's animator: found on the same object before the first frame when not set.
    engine::Animator* animator() const { return _animator.get(); }
    void SetAnimator(engine::Animator* a) { _animator = a; }
    float targetBankingAngle() const { return _targetBankingAngle; }
    float targetPitchAngle() const { return _targetPitchAngle; }
    State currentState() const { return _currentState; }

    void SetFly();
    void SetPerched();
    void SetLanding();
    void SetFlapGlideBlend(float blend);
    // Unbounded signed input: positive banks to negative angles; the target never passes ±70.
    void SetBanking(float bank);
    void SetPitching(float pitch);
    void DoHalfRoll(bool rightRoll);
    void DoBarrelRoll(bool rightRoll, bool doFX);
    void DoBigBarrelRoll();
    void DoBurstFX();
    void OnFlapAnimEvent();

    void Start() override;
    void Update() override;

private:
    void ChangeState(State wanted, float crossFade);
    void BankFromReference(float dt);
    void BankWithSprings(float dt);

    engine::Ref<engine::Animator> _animator;
    float _targetBankingAngle = 0;
    float _targetPitchAngle = 0;  // nothing sets it
    State _currentState = State::Flying;
};

// The animator state name of a FlyingBirdAnimator::State.
std::string_view ToString(FlyingBirdAnimator::State state);

#pragma once
// ChaseSequenceCam: the chase's camera rig. It drives the gameplay, speed boost, intro, boss look,
// hazard look and final virtual cameras: frames the player and the bird ahead, widens and narrows
// the view with drafting, duels, tricks and recruits, and starts the final shot.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"

namespace engine {
class CameraBrain;
class Composer;
class FramingTransposer;
class GameObject;
class ImpulseSource;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine
class ChasedBird;
class ChaserPlayer;
class FinalCelebrationCam;

class ChaseSequenceCam : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> speedBoostCam, baseGameplayCam, introCam, flockJoinCam, lookBossCam, hazardCam;
    engine::Ref<FinalCelebrationCam> finalCelebrationCam;  // its object inactive until used
    engine::Ref<engine::ImpulseSource> screenShake1, screenShakeRumble;
    engine::Ref<engine::ParticleSystem> leftParticles, rightParticles, downParticles;
    engine::Ref<ChaserPlayer> player;   // set by the chase controller before the first frame
    engine::Ref<ChasedBird> chaseBird;  // the player's current target bird
    engine::Ref<engine::GameObject> timedLookTarget;
    float timedLookTimer = 0;
    engine::Ref<engine::GameObject> timedLookTarget_hazard;
    float timedLookTimer_hazard = 0;
    engine::Ref<engine::GameObject> playerForward;  // the look-at point ahead of the player
    float anticipationPower = 20;  // not read
    bool anticipationFovAnimIsRunning = false;
    engine::AnimationCurve anticipationFovAnim;  // not read
    float anticipationFovAnimTimer = 0;
    engine::Ref<engine::CameraBrain> brain;  // found below the rig when created
    engine::Ref<engine::FramingTransposer> baseGameplayFraming;
    engine::Ref<engine::Composer> baseGameplayComposer;
    engine::SpringFloat fovTween{100.f, 3.f};  // the gameplay field of view
    engine::SpringFloat lookbirdTween, lookTargetTween;  // not read by any output
    float lookChaseBirdWeight = 0;
    float movementDutch = 0;  // follows the player's `movement`, which nothing sets
    float celebrationTimer = 0;
    engine::Ref<ChasedBird> celebrationBird;
    bool isInFinalCelebration = false;
    float finalCelebrationTimer = 0;
    engine::Vector3 camPositionLast{0, 0, 0};
    engine::Vector3 camVelocity{0, 0, 0};

    // This frame's framing goals (camera distance and field of view before the spring's +5).
    float cameraDistanceTarget() const { return _distanceTarget; }
    float fieldOfViewTarget() const { return _fovTarget; }

    void SetSpeedBoostCamTarget(ChasedBird* bird);
    void SetTimedLookAt(engine::GameObject* target, float camTimer);
    void SetTimedLookAt_Hazard(engine::GameObject* target, float camTimer);
    void SwipeParticles(bool isRight);
    void PlayFinalCelebrationCamera();
    void ScreenShake_1();
    void ScreenShake_Rumble();
    void StartSpeedAnticipationAnimation();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateLooks(float dt);
    void UpdateLookAhead();
    void UpdateTilt(float dt);
    void UpdateFraming(float dt);

    float _distanceTarget = 0;
    float _fovTarget = 0;
};

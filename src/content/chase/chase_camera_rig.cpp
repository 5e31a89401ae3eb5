// The chase's camera rig: the real camera with its brain and the chase's virtual cameras.
#include "chase/chase_sequence_cam.h"
#include "chase/final_celebration_cam.h"
#include "content/chase/chase_scene.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/composer.h"
#include "platform/camera/framing_transposer.h"
#include "platform/camera/impulse.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace content::chase {

namespace {

// Picks which components MakeVirtualCamera adds besides the camera itself. An empty {} means both;
// the final celebration camera turns both off.
struct CameraParts {
    bool body = true;
    bool aim = true;
};

// Creates one virtual camera from its setup. The pose is given in world space, although the object
// is a child of `parent`. The screen and damping values are used only if the matching part is
// wanted; priority and lens are applied in either case. Follow and look-at targets are left to the
// caller.
engine::VirtualCamera* MakeVirtualCamera(Transform& parent, const char* name, const VirtualCameraSetup& setup,
                                         CameraParts parts, const Vector3& position, const Quaternion& rotation) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetPositionAndRotation(position, rotation);
    if (parts.body) {
        auto* framing = go->AddComponent<engine::FramingTransposer>();
        framing->cameraDistance = setup.cameraDistance;
        framing->screenX = setup.screenX;
        framing->screenY = setup.screenY;
        framing->xDamping = setup.damping.x;
        framing->yDamping = setup.damping.y;
        framing->zDamping = setup.damping.z;
    }
    if (parts.aim) {
        auto* composer = go->AddComponent<engine::Composer>();
        composer->screenX = setup.aimScreenX;
        composer->screenY = setup.aimScreenY;
        composer->horizontalDamping = setup.aimHorizontalDamping;
        composer->verticalDamping = setup.aimVerticalDamping;
    }
    auto* vcam = go->AddComponent<engine::VirtualCamera>();
    vcam->priority = setup.priority;
    vcam->lens.fieldOfView = setup.fieldOfView;
    vcam->lens.dutch = setup.dutch;
    vcam->lens.farClipPlane = setup.farClipPlane;
    return vcam;
}

// Builds a short burst that does not start by itself. With 60 particles a second for 0.4 seconds
// it emits about 24, and each covers about 2.4 units (speed 6 for 0.4 seconds) before it ends.
engine::ParticleSystem* MakeSwipeParticles(Transform& parent, const char* name, const Vector3& localPosition) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = localPosition;
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.4f;
    particles->main.startLifetime = 0.4f;
    particles->main.startSpeed = 6.0f;
    particles->main.startSize = 0.05f;
    particles->emission.rateOverTimeMultiplier = 60.0f;
    return particles;
}

}  // namespace

ChaseSequenceCam* BuildChaseCamera(Transform& parent, const CourseFile& course, Transform& playerRig) {
    const auto& setups = course.camera;
    // The rig's pose is read once, here, so the rig has to stand at the start of the course before
    // this call. For a rig at the origin facing +z, the shared starting pose below is (0, 2, -6).
    const Vector3 start = playerRig.position();
    const Quaternion heading = playerRig.rotation();
    // Behind and above the start, looking along the course.
    const Vector3 behind = start - heading * Vector3::forward * 6 + Vector3::up * 2;

    GameObject* rigObject = GameObject::Create("ChaseCamera", &parent);
    // The returned component still lacks its `player`; BuildChase fills that in, since only the
    // rig is known here.
    auto* cam = rigObject->AddComponent<ChaseSequenceCam>();
    Transform& rig = rigObject->transform();

    GameObject* main = GameObject::Create("Main Camera", &rig);
    main->tag = "MainCamera";
    main->transform().SetPositionAndRotation(behind, heading);
    auto* camera = main->AddComponent<engine::Camera>();
    // The real camera starts with the same field of view and far plane as the gameplay camera.
    camera->fieldOfView = setups.gameplay.fieldOfView;
    camera->farClipPlane = setups.gameplay.farClipPlane;
    auto* brain = main->AddComponent<engine::CameraBrain>();
    brain->defaultBlend.time = setups.blendTime;
    main->AddComponent<engine::ImpulseListener>();

    cam->baseGameplayCam = MakeVirtualCamera(rig, "CM Gameplay", setups.gameplay, {}, behind, heading);
    cam->speedBoostCam = MakeVirtualCamera(rig, "CM SpeedBoost", setups.speedBoost, {}, behind, heading);
    engine::VirtualCamera* intro = MakeVirtualCamera(rig, "CM Intro", setups.intro, {}, behind, heading);
    // The target is the rig and not the bird below it, so a change in the bird's local position
    // does not move the target.
    intro->follow = &playerRig;
    // The camera is configured first and then switched off; `cam` keeps the pointer through which
    // it can be switched on.
    intro->gameObject().SetActive(false);
    cam->introCam = intro;
    engine::VirtualCamera* flockJoin = MakeVirtualCamera(rig, "CM FlockJoin", setups.flockJoin, {}, behind, heading);
    flockJoin->follow = &playerRig;
    flockJoin->lookAt = &playerRig;
    cam->flockJoinCam = flockJoin;
    cam->lookBossCam = MakeVirtualCamera(rig, "CM LookBoss", setups.lookBoss, {}, behind, heading);
    cam->hazardCam = MakeVirtualCamera(rig, "CM Hazard", setups.hazard, {}, behind, heading);

    // Without framing or composer, only the priority and lens of this setup have an effect.
    engine::VirtualCamera* final = MakeVirtualCamera(rig, "CM FinalCelebration", setups.finalCelebration,
                                                     {.body = false, .aim = false}, behind, heading);
    auto* finalCam = final->gameObject().AddComponent<FinalCelebrationCam>();
    // Needs the gameplay camera made above, so that one has to come first.
    finalCam->followcam = cam->baseGameplayCam;
    finalCam->cam = final;
    final->gameObject().SetActive(false);
    cam->finalCelebrationCam = finalCam;

    GameObject* shake1 = GameObject::Create("ScreenShake1", &rig);
    cam->screenShake1 = shake1->AddComponent<engine::ImpulseSource>();
    GameObject* rumble = GameObject::Create("ScreenShakeRumble", &rig);
    auto* rumbleSource = rumble->AddComponent<engine::ImpulseSource>();
    // The rumble differs from the single shake by its gains: half the amplitude at three times the
    // frequency. ScreenShake1 keeps the defaults.
    rumbleSource->amplitudeGain = 0.5f;
    rumbleSource->frequencyGain = 3;
    cam->screenShakeRumble = rumbleSource;

    // The emitters hang on the real camera and not on the rig, so they keep their place in the
    // view whichever virtual camera is live: 3 units ahead, and 1.5 to the left, 1.5 to the right
    // or 1 below.
    cam->leftParticles = MakeSwipeParticles(main->transform(), "LeftParticles", {-1.5f, 0, 3});
    cam->rightParticles = MakeSwipeParticles(main->transform(), "RightParticles", {1.5f, 0, 3});
    cam->downParticles = MakeSwipeParticles(main->transform(), "DownParticles", {0, -1, 3});
    return cam;
}

}  // namespace content::chase

/*
 * Plays a closing camera move that starts from a copied view. Initialise must run first: it takes
 * over the current pose, the field of view and 30 % of the chase camera's velocity. StepShot then
 * builds on the transform it left behind last time, so every extra call in a frame advances the
 * shot further.
 */
#include "chase/final_celebration_cam.h"

#include "chase/chase_sequence_cam.h"
#include "chase/chaser_player.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void FinalCelebrationCam::Initialise(const ChaseSequenceCam& chaseCam) {
    cam = GetComponent<engine::VirtualCamera>();
    velocity = chaseCam.camVelocity * 0.3f;
    if (chaseCam.brain) {
        const engine::CameraState& view = chaseCam.brain->CurrentCameraState();
        transform().SetPositionAndRotation(view.finalPosition(), view.finalOrientation());
        if (cam) {
            // Lens and pose are both matched, or the picture would jump at the switch.
            cam->lens.fieldOfView = view.lens.fieldOfView;
            cam->ForceCameraPosition(view.finalPosition(), view.finalOrientation());
        }
    }
    rotSpeed = 7;
    initialPos = transform().position();
    initialRot = transform().rotation();
}

void FinalCelebrationCam::StepShot() {
    const float dt = engine::Time::deltaTime;
    if (cam && followcam) cam->lens.fieldOfView = Mathf::Lerp(cam->lens.fieldOfView, followcam->lens.fieldOfView, dt * 0.1f);
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!player) return;
    engine::Transform& self = transform();
    const engine::Transform& target = player->transform();
    const Quaternion look = Quaternion::LookRotation(target.position() - self.position(), Vector3::up);
    Vector3 position = self.position() + velocity * dt;
    velocity = Vector3::Lerp(velocity, Vector3::zero, dt * 0.2f);
    // Aims 2 units behind and 1 above the player; a 0.02 s step covers 4 % of the way.
    position = Vector3::Lerp(position, target.position() - 2.f * target.forward() + 1.f * target.up(), dt * 2);
    rotSpeed = Mathf::MoveTowards(rotSpeed, 0, dt);
    // The turn fades with rotSpeed: at 7 a 0.02 s step covers 3.5 % of the angle, and after 7 s of
    // steps it covers none.
    self.SetPositionAndRotation(position, Quaternion::Slerp(self.rotation(), look, dt * 0.25f * rotSpeed));
}

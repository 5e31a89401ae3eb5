#pragma once
// FinalCelebrationCam: the last shot of a won chase. It starts exactly where the view was, keeps
// drifting with the chase camera's motion while slowing down, closes in behind the player and
// turns towards it quickly at first, then holds its direction.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class VirtualCamera;
}
class ChaseSequenceCam;

class FinalCelebrationCam : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> followcam;  // whose field of view it drifts to
    engine::Ref<engine::VirtualCamera> cam;        // its own
    float blend = 0;  // eased to 0 during the shot; not otherwise read
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 initialPos{0, 0, 0};
    engine::Quaternion initialRot = engine::Quaternion::identity;
    float rotSpeed = 0;

    // Takes the view of the chase camera's brain as the start of the shot.
    void Initialise(const ChaseSequenceCam& chaseCam);
    // One step of the shot (run here after the updates and once more by the chase camera).
    void StepShot();

    void LateUpdate() override { StepShot(); }
};

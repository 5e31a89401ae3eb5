// LevelSelectController, every frame: the UI fade, the camera springs, taps, drags and keys.
#include "framework/time_man.h"
#include "framework/tovachine_brain.h"
#include "input/controls.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_links.h"
#include "levelselect/level_selectable.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/canvas_group.h"

using engine::Input;
using engine::Mathf;
using engine::Time;

namespace {

// The level whose body is under a screen point, or nullptr.
LevelSelectable* LevelUnder(engine::Vector2 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, 9999)) return nullptr;
    engine::Collider* body = hit.collider.get();
    return body ? body->gameObject().GetComponent<LevelSelectable>() : nullptr;
}

}  // namespace

void LevelSelectController::Update() {
    // The map's UI fades towards shown or hidden even while input is locked.
    if (finished) return;
    if (levelSelectUI)
        levelSelectUI->alpha = Mathf::Lerp(levelSelectUI->alpha, levelSelectUIVisible ? 1.f : 0.f, Time::unscaledDeltaTime * 5);

    // Sequences drive the camera on their own springs and take no input.
    TovachineBrain* brain = levelselect::Brain();
    if (animationIsLockInput) {
        if (brain) brain->SetOmega(autoLevelPanOmega);
        return;
    }
    if (brain) brain->SetOmega(5);

    // No input while paused or for a short while after the map opens.
    if (TimeMan::isPaused()) return;
    if (inputDelayBuffer > 0) {
        tappedLevel = nullptr;
        inputDelayBuffer -= Time::deltaTime;
        return;
    }
    HandlePointer();
}

void LevelSelectController::HandlePointer() {
    // The pointer, and the vertical movement since the last frame (positive moving down).
    const bool touching = Input::GetMouseButton(0);
    const engine::Vector2 pos = Input::mousePosition();
    const bool began = touching && !wasTouched;
    if (began) tappedPosition = lastMouse = pos;
    const float dragY = lastMouse.y - pos.y;

    // Moving more than 10 pixels turns a touch into a scroll.
    if (wasTouched && touching && (pos - tappedPosition).magnitude() > 10) isScrolling = true;
    if (!touching) isScrolling = false;

    // With a level focused, vertical drags move between it and its neighbours.
    LevelSelectable* candidate = LevelUnder(pos);
    if (LevelSelectable* focused = focusedLevel.get(); focused && internalState == State::LevelDetail)
        DragBetweenLevels(*focused, touching, dragY);

    // Taps: only the browsing map takes a level under the pointer.
    if (internalState != State::LevelSelect) candidate = nullptr;
    if (isScrolling) {
        if (tappedLevel) tappedLevel->isHovered = false;
        tappedLevel = nullptr;
        candidate = nullptr;
    }
    if (began) {
        if (tappedLevel) tappedLevel->isHovered = false;
        tappedLevel = candidate;
    }
    if (touching && tappedLevel) tappedLevel->isHovered = tappedLevel.get() == candidate;
    if (wasTouched && !touching && tappedLevel && tappedLevel.get() == candidate) FocusLevel(*tappedLevel);

    lastMouse = pos;
    wasTouched = touching;
}

void LevelSelectController::DragBetweenLevels(LevelSelectable& focused, bool touching, float dragY) {
    TovachineBrain* brain = levelselect::Brain();
    if (!brain) return;
    LevelSelectable* prev = focused.prev.get();
    LevelSelectable* next = focused.next.get();

    // The focused level's camera, blended toward a neighbour's by the drag.
    brain->targetCam = focused.levelCam;
    brain->targetCam0 = prev ? prev->levelCam.get() : nullptr;
    brain->targetCam2 = next ? next->levelCam.get() : nullptr;

    // The blend never changes sign within one frame: a reversing drag rests at 0 first.
    const float dt = Time::deltaTime;
    if (touching && dt > 0) {
        const float b = brain->targetCamBlend;
        float b2 = b + ((dragY / static_cast<float>(engine::Screen::height())) / dt * 0.01f) / dt * 0.2f;
        if ((b > 0 && b2 < 0) || (b < 0 && b2 > 0)) b2 = 0;
        brain->targetCamBlend = b2;
    }

    // The menu's left and right keys (the arrows, the d-pad) step to a neighbour.
    if (Controls::Pressed(ControlAction::MenuRight) && next) {
        FocusLevel(*next);
        brain->targetCam = next->levelCam;
    } else if (Controls::Pressed(ControlAction::MenuLeft) && prev) {
        FocusLevel(*prev);
        brain->targetCam = prev->levelCam;
    }

    // The panel gives way to a drag; on release the camera settles on a level.
    const float blend = brain->targetCamBlend;
    if (touching) {
        if (Mathf::Abs(blend) > 0.1f && panelVisible) FadeOutPanel();
        return;
    }
    if (!panelVisible) FadeInPanel();
    if (blend > 0.5f && next) {
        FocusLevel(*next);
        brain->targetCam = next->levelCam;
    } else if (blend < -0.5f && prev) {
        FocusLevel(*prev);
        brain->targetCam = prev->levelCam;
    }
    brain->targetCamBlend = 0;
}

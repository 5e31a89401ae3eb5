#include "levelselect/player_ls_flock.h"

#include <algorithm>

#include "flock/flock_formation.h"
#include "framework/simple_lerper.h"
#include "framework/tovachine_brain.h"
#include "levels/bird_data.h"
#include "levels/collected_birds.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/flock_detail_panel.h"
#include "levelselect/flock_view_selectable.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_links.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

std::vector<BirdData*> PlayerLSFlock::CollectedBirds() {
    std::vector<BirdData*> birds;
    ZorlanLevels* registry = ZorlanLevels::main();
    if (!registry) return birds;
    ZorlanSaveData& save = SaveMan::CurrentSave();
    for (ZorlanLevel* level : registry->datas) {
        // Levels without birds add none; skipping them keeps the save free of empty records.
        if (!level || level->birds.empty()) continue;
        const std::vector<BirdData*> own = collected_birds::Of(*level, save.flock);
        birds.insert(birds.end(), own.begin(), own.end());
    }
    return birds;
}

void PlayerLSFlock::Start() {
    // The close button, and the formation the birds stand in.
    if (closeFlockViewButton) closeFlockViewButton->onClick.Subscribe(this, [this] { OnClickCloseFlockView(); });
    if (formationTemplate) {
        engine::GameObject* made = engine::Instantiate(*formationTemplate, &transform());
        made->transform().localPosition = engine::Vector3::zero;
        made->transform().localRotation = engine::Quaternion::identity;
        formation = made->GetComponent<FlockFormation>();
    }

    // Each bird on the slot of its index, while there are slots.
    const std::vector<BirdData*> birds = CollectedBirds();
    const size_t slots = formation ? formation->positions.size() : 0;
    for (size_t i = 0; i < birds.size() && i < slots; ++i) {
        BirdData* kind = birds[i];
        FlockFormationPosition* slot = formation->positions[i].get();
        if (!kind || !slot) continue;
        if (!kind->modelTemplate) {
            engine::Debug::LogWarning("Flock view: the bird kind " + kind->id() + " has no model template");
            continue;
        }
        engine::GameObject* bird = engine::Instantiate(*kind->modelTemplate, &transform());
        if (auto* selectable = bird->GetComponentInChildren<FlockViewSelectable>(true)) selectable->birdData = kind;
        bird->transform().localPosition = slot->transform().localPosition;
        bird->transform().localRotation = slot->transform().localRotation;
    }

    // The flock view starts hidden.
    Hide();
}

void PlayerLSFlock::Show() {
    if (TovachineBrain* brain = levelselect::Brain()) brain->targetCam = flockViewCam;
    if (flockViewCam) flockViewCam->gameObject().SetActive(true);
    if (flockBG) {
        engine::Tween::Cancel(flockBG);
        engine::Tween::Alpha(flockBG, 0.9f, 1);
    }
    if (flockViewCgroup) {
        engine::Tween::Cancel(&flockViewCgroup->gameObject());
        engine::Tween::Alpha(flockViewCgroup, 1, 0.2f);
        flockViewCgroup->blocksRaycasts = true;
    }
    canSelectBirds = true;
    inputDelayBuffer = 0.2f;
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {1, 1, 1};
    levelselect::FocusDof(10, 2);
}

void PlayerLSFlock::Hide() {
    if (flockViewCam) flockViewCam->gameObject().SetActive(false);
    if (flockBG) {
        engine::Tween::Cancel(flockBG);
        engine::Tween::Alpha(flockBG, 0, 1).SetUnscaled();
    }
    if (flockViewCgroup) {
        engine::Tween::Cancel(&flockViewCgroup->gameObject());
        engine::Tween::Alpha(flockViewCgroup, 0, 0.2f).SetUnscaled();
        flockViewCgroup->blocksRaycasts = false;
    }
    canSelectBirds = false;
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

void PlayerLSFlock::OnClickCloseFlockView() {
    Hide();
    if (levelSelectController) levelSelectController->Show();
}

void PlayerLSFlock::SelectBird(FlockViewSelectable& bird) {
    if (flockDetailCam) flockDetailCam->priority = 20;
    if (TovachineBrain* brain = levelselect::Brain()) brain->targetCam = bird.cam;
    if (flockDetail) {
        flockDetail->Show();
        flockDetail->SetData(bird.birdData);
    }
    if (bird.overrideDof) levelselect::FocusDof(bird.dofDistance, bird.dofAperture);
    Hide();
}

void PlayerLSFlock::Update() {
    // Only while the view is shown and past its input delay, and only while the pointer is down or
    // just released.
    inputDelayBuffer -= engine::Time::deltaTime;
    if (inputDelayBuffer > 0 || !canSelectBirds) return;
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (!engine::Input::GetMouseButton(0) && !released) return;

    // The bird under the pointer.
    FlockViewSelectable* candidate = nullptr;
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, 9999))
            if (engine::Collider* body = hit.collider.get()) candidate = body->gameObject().GetComponent<FlockViewSelectable>();
    }

    // A tap selects only when it ends on the bird it began on.
    if (engine::Input::GetMouseButtonDown(0) && candidate) tappedBird = candidate;
    if (candidate != tappedBird.get()) tappedBird = nullptr;
    if (released && tappedBird && candidate == tappedBird.get()) SelectBird(*tappedBird);
}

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
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_navigation.h"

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
        auto* selectable = bird->GetComponentInChildren<FlockViewSelectable>(true);
        if (selectable) selectable->birdData = kind;
        bird->transform().localPosition = slot->transform().localPosition;
        bird->transform().localRotation = slot->transform().localRotation;
        if (selectable) AddBirdButton(*selectable);
    }

    // The flock view starts hidden.
    Hide();
}

void PlayerLSFlock::AddBirdButton(FlockViewSelectable& bird) {
    if (!flockViewCgroup) return;
    engine::RectTransform* rect = engine::RectTransform::Create("FlockViewBirdButton_" + std::to_string(birdButtons.size()),
                                                                &flockViewCgroup->transform());
    rect->sizeDelta = {80, 80};
    // Below the view's own controls, so its title and close button stay on top.
    rect->SetSiblingIndex(0);
    auto* target = rect->gameObject().AddComponent<engine::Image>();
    target->color = {1, 1, 1, 0};
    target->shape = engine::Image::Shape::Circle;
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = target;
    engine::Ref<FlockViewSelectable> picked = &bird;
    button->onClick.Subscribe(this, [this, picked] {
        // A pointer tap is picked in 3-D by Update, by the bird's own shape; this is the keys' way.
        if (engine::Input::State().lastDevice() == engine::InputDevice::Pointer) return;
        if (!canSelectBirds || inputDelayBuffer > 0 || !picked) return;
        SelectBird(*picked);
    });
    birdButtons.emplace_back(button);
    buttonBirds_.emplace_back(&bird);
}

void PlayerLSFlock::LateUpdate() {
    // In a wide or square window the front birds stand low on screen, where the centred close
    // button would hide them; there it moves to the top, left of the pause button.
    if (closeFlockViewButton)
        if (auto* close = engine::RectTransform::Of(closeFlockViewButton->transform())) {
            const bool wide = engine::Screen::width() >= engine::Screen::height();
            close->anchorMin = close->anchorMax = wide ? engine::Vector2{1, 1} : engine::Vector2{0.5f, 0};
            close->anchoredPosition = wide ? engine::Vector2{-close->sizeDelta.x * 0.5f - 320, -close->sizeDelta.y * 0.5f - 40}
                                           : engine::Vector2{0, 240};
        }
    // Each bird's button over the bird, where the camera shows it now; off screen when behind it.
    engine::Camera* camera = engine::Camera::main();
    for (size_t i = 0; i < birdButtons.size(); ++i) {
        engine::Button* button = birdButtons[i].get();
        FlockViewSelectable* bird = buttonBirds_[i].get();
        if (!button) continue;
        auto* rect = engine::RectTransform::Of(button->transform());
        auto* parent = rect ? engine::RectTransform::Of(*rect->parent()) : nullptr;
        if (!rect || !parent) continue;
        rect->anchorMin = rect->anchorMax = parent->pivot;
        engine::Vector2 local{-1e5f, -1e5f};
        if (camera && bird) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(bird->transform().TransformPoint({0, 0.3f, 0}));
            if (screen.z <= 0 || !parent->ScreenPointToLocalPoint({screen.x, screen.y}, local)) local = {-1e5f, -1e5f};
        }
        rect->anchoredPosition = local;
    }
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
    // The map steps between levels with ← and →; here they move between the birds.
    engine::UiNavigation::Current().leftRightMoveFocus = true;
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {1, 1, 1};
    levelselect::FocusDof(10, 2);
}

// Leaves the brain's target camera as it is. SelectBird relies on this: it aims at the bird first
// and hides the viewer afterwards.
void PlayerLSFlock::Hide() {
    if (flockViewCam) flockViewCam->gameObject().SetActive(false);
    if (flockBG) {
        engine::Tween::Cancel(flockBG);
        engine::Tween::Alpha(flockBG, 0, 1).SetUnscaled();
    }
    if (flockViewCgroup) {
        engine::Tween::Cancel(&flockViewCgroup->gameObject());
        engine::Tween::Alpha(flockViewCgroup, 0, 0.2f).SetUnscaled();
        // Clicks pass through at once, while the group is still fading out.
        flockViewCgroup->blocksRaycasts = false;
    }
    canSelectBirds = false;
    if (panelScaleLerper) panelScaleLerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
}

void PlayerLSFlock::OnClickCloseFlockView() {
    Hide();
    engine::UiNavigation::Current().leftRightMoveFocus = false;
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
    // Also clears canSelectBirds, so no second bird can be picked until Show runs again.
    Hide();
}

void PlayerLSFlock::Update() {
    // Only while the view is shown and past its input delay, and only while the pointer is down or
    // just released.
    inputDelayBuffer -= engine::Time::deltaTime;
    if (inputDelayBuffer > 0 || !canSelectBirds) return;
    // On the frame of release the button no longer counts as held, so the release is tested
    // separately. Without it the method would return on the very frame that completes a tap.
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
    // Sliding off the bird drops the tap for good. Press on A, slide to B, return to A and
    // release: tappedBird became null over B, only a new press sets it again, and nothing is
    // selected.
    if (candidate != tappedBird.get()) tappedBird = nullptr;
    if (released && tappedBird && candidate == tappedBird.get()) SelectBird(*tappedBird);
}

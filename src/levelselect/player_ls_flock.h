#pragma once
// PlayerLSFlock: the flock viewer of the map. Before its first frame it stands every collected
// bird (each level's first "collected" birds, in level order) on the slots of a formation; shown,
// the camera moves to the flock, and a tap on a bird (pressed and released on the same bird)
// moves the camera to that bird and opens its detail card. Each bird also carries an unseen button
// that follows it on screen, so the menu focus reaches the birds: arrows or the d-pad move between
// them, and the press key opens the card.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class BirdData;
class FlockDetailPanel;
class FlockFormation;
class FlockViewSelectable;
class LevelSelectController;
class SimpleLerper;
namespace engine {
class Button;
class CanvasGroup;
class Renderer;
class VirtualCamera;
struct Prefab;
}  // namespace engine

class PlayerLSFlock : public engine::Behaviour {
public:
    const engine::Prefab* formationTemplate = nullptr;  // its root carries the FlockFormation
    engine::Ref<FlockFormation> formation;               // the instance made before the first frame
    engine::Ref<engine::Renderer> flockBG;               // the backdrop, faded by its colour's alpha
    engine::Ref<engine::VirtualCamera> flockViewCam;
    engine::Ref<engine::VirtualCamera> flockDetailCam;
    engine::Ref<engine::CanvasGroup> flockViewCgroup;
    engine::Ref<SimpleLerper> panelScaleLerper;
    engine::Ref<FlockViewSelectable> tappedBird;
    engine::Ref<FlockDetailPanel> flockDetail;
    engine::Ref<engine::Button> closeFlockViewButton;
    // One per standing bird, under the view's UI, kept over the bird each frame.
    std::vector<engine::Ref<engine::Button>> birdButtons;
    engine::Ref<LevelSelectController> levelSelectController;
    float inputDelayBuffer = 0;
    bool canSelectBirds = false;

    void Show();
    void Hide();
    void SelectBird(FlockViewSelectable& bird);
    void OnClickCloseFlockView();

    // The collected birds in standing order: for each level of the registry in order, the kinds of
    // its birds whose ids the saved flock holds.
    static std::vector<BirdData*> CollectedBirds();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void AddBirdButton(FlockViewSelectable& bird);
    std::vector<engine::Ref<FlockViewSelectable>> buttonBirds_;
};

#pragma once
// LevelSelectable: one level on the map — the level it stands for, its own camera and dive camera,
// its stars and its neighbours in play order. A tap hits the collider on its object.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class LevelStars;
class ZorlanLevel;
namespace engine {
class VirtualCamera;
}

class LevelSelectable : public engine::Behaviour {
public:
    engine::Vector3 baseScale{1, 1, 1};  // the local scale at creation
    bool isHovered = false;
    bool unlocked = false;    // worked out by the controller when the map opens
    bool hardLocked = false;  // not available at all
    ZorlanLevel* levelToLoad = nullptr;  // the scene Play loads, when it is not `level`
    ZorlanLevel* level = nullptr;
    engine::Ref<engine::VirtualCamera> levelCam;  // the first camera below, when unset
    engine::Ref<engine::VirtualCamera> diveCam;
    engine::Ref<LevelStars> stars;  // the LevelStars below, when unset
    engine::Ref<LevelSelectable> next;
    engine::Ref<LevelSelectable> prev;

    // Stops this level's routines and starts its one-frame select routine.
    void Select();
    // The camera goes to this level's camera, with the focus sound.
    void Focus();
    void UnFocus();
    // The dive sound; the camera goes to the dive camera (when there is one) on quick springs.
    void DiveAnim();
    // Fills the stars up to the saved rating, which becomes the last shown rating (written at once).
    int SetRatingAnimated();
    void SetHoverState(bool hoverState) { isHovered = hoverState; }
    bool IsLocked() const { return !unlocked || hardLocked; }

    void Awake() override;

private:
    engine::Routine SelectRoutine();
};

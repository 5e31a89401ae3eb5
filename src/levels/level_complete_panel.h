#pragma once
// LevelCompletePanel: the results panel after a won chase — the level, the stars just earned, the
// birds collected, and two buttons: replay the level or go on to the level select. While it
// listens to the chase's win, the chase loads no scene itself.
#include <vector>

#include "levels/collectable_bird_icon.h"
#include "levels/level_stars.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class ZorlanLevel;

class LevelCompletePanel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> levelCount;
    // Its text is the format: {0} the birds collected, {1} the level's birds.
    engine::Ref<engine::Text> birdCount;
    engine::Ref<engine::Text> runTime;        // this run's time
    engine::Ref<engine::GameObject> newBest;  // shown when the run became the level's record
    engine::Ref<engine::Button> playButton;  // replay
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::GameObject> cam;          // not used
    engine::Ref<engine::VirtualCamera> introCam;  // not used
    engine::Ref<CollectableBirdIcon> bossIcon;
    std::vector<engine::Ref<CollectableBirdIcon>> birdIcons;
    engine::Ref<LevelStars> stars;

    void OnWin();
    // From the save entry the chase has just written: the next-level button only for a completed
    // level, and the birds collected and flocked.
    void SetLevelData(const ZorlanLevel& level);
    // Each starts a load; once one has, neither does anything.
    void OnClickPlayButton();
    void OnClickNextLevel();
    bool finished() const { return finished_; }

    void Start() override;

private:
    engine::Routine PanelRoutine();
    bool finished_ = false;
};

#pragma once
// LevelIntroductionController: the panel before a chase. It shows the level's number, name, best
// stars and birds while its own camera looks on, and holds the chase (its controller's object is
// inactive) until the player presses play; then the music starts, the chase goes and the panel
// fades out.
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

class LevelIntroductionController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the panel
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> levelCount;
    engine::Ref<engine::Text> line1;
    engine::Ref<engine::Text> line2;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::GameObject> cam;          // shown while the panel waits
    engine::Ref<engine::VirtualCamera> introCam;  // not used
    engine::Ref<CollectableBirdIcon> bossIcon;
    std::vector<engine::Ref<CollectableBirdIcon>> birdIcons;
    engine::Ref<LevelStars> stars;

    // The level's number, its saved best stars and its birds (flocked as far as the save counts).
    void SetLevelData(const ZorlanLevel& level);
    // Lets the chase go; a second press does nothing.
    void OnClickPlayButton();
    bool finished() const { return finished_; }

    void Start() override;

private:
    engine::Routine IntroRoutine(const ZorlanLevel& level);
    bool finished_ = false;
};

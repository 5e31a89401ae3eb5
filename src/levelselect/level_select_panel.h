#pragma once
// LevelSelectPanel: the focused level's detail card — its number, name and best time, Play (or a
// locked Play while the level is locked), and a notice while its required birds are not all in
// the flock. It fades and scales in and out in unscaled time.
#include <string>
#include <vector>

#include "levelselect/level_select_panel_parts.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class SimpleLerper;
class ZorlanLevel;
namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class LevelSelectPanel : public engine::Behaviour {
public:
    ZorlanLevel* currentLevel = nullptr;
    engine::Ref<LockedLevelPanel> lockedLevelPanel;
    engine::Ref<engine::CanvasGroup> panelGroup;
    engine::Ref<SimpleLerper> panelScaleLerper;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> levelTitle;
    engine::Ref<engine::Text> auxInfo;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> lockedPlayButton;
    engine::Event<> onBackPressed;
    std::vector<engine::Ref<LevelSelectPanelBirdIcon>> birdIcons;  // collected when created
    std::vector<engine::Ref<engine::GameObject>> stars;

    // Shows the level's name, number and best time (levelid: its scene name).
    void SetLevelInfo(const std::string& levelid);
    void SetLocked(bool isLocked);
    void Show();
    void Hide();
    // Whether the flock holds every required bird of the level. A required kind counts as held
    // when the flock holds the kind's id or the id of one of the level's own birds of that kind
    // (the flock keeps the ids of collected birds, "<level>_bird_<n>").
    bool HasAllBirds(const ZorlanLevel* level) const;
    // The card shows no stars (the map's stars show the rating): hides every star object.
    void SetRating(int rating);

    // "-:--" for no time, else the run time as m:ss (h:mm:ss from an hour on).
    static std::string BestTimeText(float seconds);

    void Awake() override;

private:
    void OnBackButton();
};

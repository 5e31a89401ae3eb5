#pragma once
// LevelSelectController: the level map. It browses the map with the free camera, focuses a level
// on a tap (its camera and detail panel), moves between neighbouring levels by dragging or with
// the arrow keys, dives into a level on Play and opens the flock viewer; on arrival it plays the
// completion, outro or first-visit sequence. The camera is the scene's TovachineBrain.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

class LevelSelectable;
class LevelSelectPanel;
class LevelSelectScrollWrapper;
class PlayerLSFlock;
namespace engine {
class Button;
class CanvasGroup;
class VirtualCamera;
}  // namespace engine

class LevelSelectController : public engine::Behaviour {
public:
    enum class State : int { LevelSelect = 0, LevelDetail = 1, FlockView = 2, FlockDetail = 3 };

    // Set by the level-complete panel so that the next visit plays the completion sequence;
    // cleared by the title menu, a new game, the start of a chase and this scene's start-up.
    static inline engine::ClassWide<bool> animateToNext{false};

    bool animationIsLockInput = false;  // a sequence runs: input and buttons are ignored
    float autoLevelPanOmega = 2;        // camera springs during sequences
    engine::Ref<LevelSelectScrollWrapper> scrollwrapper;
    engine::Ref<LevelSelectPanel> panel;
    engine::Ref<engine::CanvasGroup> levelSelectUI;  // faded toward levelSelectUIVisible
    bool levelSelectUIVisible = false;
    bool finished = false;     // Play was pressed
    bool isScrolling = false;  // the touch moved more than 10 pixels from where it began
    bool wasTouched = false;
    engine::Ref<LevelSelectable> tappedLevel;
    engine::Ref<LevelSelectable> focusedLevel;
    engine::Vector2 tappedPosition{0, 0};
    engine::Vector2 lastMouse{0, 0};
    engine::Ref<PlayerLSFlock> lsFlock;
    engine::Ref<engine::Button> exitFocusButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> viewFlockButton;
    engine::Ref<engine::GameObject> levelSelectables;
    engine::Ref<engine::CanvasGroup> levelSelectCgroup;  // the map's overlay
    engine::Ref<engine::VirtualCamera> levelselectCam;
    State internalState = State::LevelSelect;
    engine::Ref<LevelSelectable> selectOnStart;
    std::vector<engine::Ref<LevelSelectable>> levelList;
    float inputDelayBuffer = 0.5f;
    bool showing = false;
    bool panelVisible = false;

    void FocusLevel(LevelSelectable& l);
    void ExitFocus();
    void Show();
    void Hide();
    void FadeInPanel();
    void FadeOutPanel();
    LevelSelectable& GetNextLevel(LevelSelectable& current) const;
    int GetLastLevelCompletedIndex() const;
    void FadeInLeanAnims();

    void OnClickExitFocusButton();
    void OnClickPlayButton();
    void OnClickViewFlockButton();

    engine::Routine AnimateIntroPanRoutine();
    engine::Routine AnimateToNextLevelRoutine();
    engine::Routine AnimateToOutroRoutine();
    engine::Routine LoadLevelAnimation();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The brain follows the free camera (instantly at start-up, when nothing is focused).
    void FollowScrollCamera(bool instant);
    // Taps, drags between levels and the arrow keys.
    void HandlePointer();
    void DragBetweenLevels(LevelSelectable& focused, bool touching, float dragY);
};

// LevelSelectController: creation, start-up, focusing and the buttons.
#include "levelselect/level_select_controller.h"

#include "audio/audio_man.h"
#include "framework/lean_anim.h"
#include "framework/tovachine_brain.h"
#include "framework/zorlan_singletons.h"
#include "levels/collected_birds.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_links.h"
#include "levelselect/level_select_panel.h"
#include "levelselect/level_select_scroll_wrapper.h"
#include "levelselect/level_selectable.h"
#include "levelselect/player_ls_flock.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_navigation.h"

void LevelSelectController::Awake() {
    // A short input delay keeps the tap that opened the map from choosing a level.
    inputDelayBuffer = 0.5f;
    if (exitFocusButton) exitFocusButton->onClick.Subscribe(this, [this] { OnClickExitFocusButton(); });
    if (playButton) playButton->onClick.Subscribe(this, [this] { OnClickPlayButton(); });
    if (viewFlockButton) viewFlockButton->onClick.Subscribe(this, [this] { OnClickViewFlockButton(); });

    // The levels in hierarchy order, which is play order.
    levelList.clear();
    if (levelSelectables)
        for (LevelSelectable* l : levelSelectables->GetComponentsInChildren<LevelSelectable>()) levelList.emplace_back(l);

    // Every level up to one past the last completed one is open; completed ones stay open.
    ZorlanSaveData& save = SaveMan::CurrentSave();
    save.isNew = false;
    if (ZorlanLevels* registry = ZorlanLevels::main())
        if (const int added = collected_birds::AddMissingFromThreeStarRecords(save, registry->datas))
            engine::Debug::Log("Flock: " + std::to_string(added) + " birds of three-star levels added");
    const int last = GetLastLevelCompletedIndex();
    const ZorlanLevel* lastPlayed = ZorlanLevels::LastGameplayLevel();
    for (int i = 0; i < static_cast<int>(levelList.size()); ++i) {
        LevelSelectable& l = *levelList[size_t(i)];
        const bool completed = l.level && save.GetLevel(*l.level).completed;
        l.unlocked = SaveMan::UNLOCKALL || completed || i - 1 <= last;
        if (l.level && l.level == lastPlayed) selectOnStart = &l;
    }
    // A first visit (a new game has played nothing yet) opens on the first level, with the pan.
    if (!selectOnStart && !save.showedLevelPan && !levelList.empty()) selectOnStart = levelList.front();

    // The map's UI fades in.
    if (levelSelectCgroup) {
        levelSelectCgroup->alpha = 0;
        engine::Tween::Alpha(levelSelectCgroup, 1, 0.2f).SetUnscaled();
    }
    if (panel) panel->gameObject().SetActive(true);
    levelselect::SaveToDisk();
    // ← and → step between levels here; the panel's buttons take the focus with ↑ ↓ and Tab.
    engine::UiNavigation::Current().leftRightMoveFocus = false;
    if (playButton) playButton->focusPriority = 1;
}

void LevelSelectController::OnDestroy() {
    if (engine::UiNavigation* nav = engine::UiNavigation::Find()) nav->leftRightMoveFocus = true;
}

void LevelSelectController::Start() {
    levelSelectUIVisible = true;
    TovachineBrain* brain = levelselect::Brain();
    if (LevelSelectable* start = selectOnStart.get()) {
        FocusLevel(*start);
        if (brain) {
            brain->targetCam = start->levelCam;
            brain->SetPositionInstant();
        }
        const ZorlanSaveData::Level& record = SaveMan::CurrentSave().GetLevel(*start->level);
        // The last level won goes on to the ending every time; another level's sequence only
        // plays when its stars are new.
        const bool lastLevelWon = animateToNext && start->level->isLastLevel && record.completed;
        if (!lastLevelWon && record.lastRating >= record.rating) animateToNext = false;  // nothing new to show
        if (lastLevelWon) {
            FocusLevel(*levelList.back());
            if (brain) {
                brain->targetCam = start->levelCam;
                brain->SetPositionInstant();
            }
            StartRoutine(AnimateToOutroRoutine());
        } else if (animateToNext) {
            LevelSelectable& next = GetNextLevel(*start);
            if (next.unlocked && !next.hardLocked) StartRoutine(AnimateToNextLevelRoutine());
        } else if (SaveMan::CurrentSave().showedLevelPan) {
            FadeInLeanAnims();
        } else {
            StartRoutine(AnimateIntroPanRoutine());
        }
    } else {
        // Nothing to focus: the map opens on the free camera.
        FollowScrollCamera(true);
    }
    animateToNext = false;
    SaveMan::CurrentSave().showedLevelPan = true;
    levelselect::SaveToDisk();
}

// Clamps at the end: in a list of 5, index 3 gives index 4, and index 4 gives itself. A level that
// is not in the list is returned unchanged.
LevelSelectable& LevelSelectController::GetNextLevel(LevelSelectable& current) const {
    for (size_t i = 0; i < levelList.size(); ++i)
        if (levelList[i].get() == &current) return *levelList[std::min(i + 1, levelList.size() - 1)];
    return current;
}

// Gives the highest completed index, whatever gaps lie before it, or -1 when nothing is completed.
int LevelSelectController::GetLastLevelCompletedIndex() const {
    int last = -1;
    ZorlanSaveData& save = SaveMan::CurrentSave();
    for (int i = 0; i < static_cast<int>(levelList.size()); ++i) {
        const LevelSelectable* l = levelList[size_t(i)].get();
        if (l && l->level && save.GetLevel(*l->level).completed) last = i;
    }
    return last;
}

void LevelSelectController::FocusLevel(LevelSelectable& l) {
    // Leave the level focused before, if any, and select this one.
    if (tappedLevel) ExitFocus();
    tappedLevel = &l;
    engine::Debug::Log("Select " + l.gameObject().name);
    l.Select();
    l.Focus();
    // A focused level holds the free-scrolling camera still.
    focusedLevel = &l;
    if (scrollwrapper) LevelSelectScrollWrapper::SetChainEnabled(*scrollwrapper, false);
    // The panel shows this level, locked or playable.
    if (panel) {
        if (l.level) panel->SetLevelInfo(l.level->sceneName());
        panel->SetLocked(l.unlocked == false || l.hardLocked);
        panel->Show();
    }
    // The level's own ambience, and the map's UI gives way to the panel.
    Show();
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    if (AudioMan* audio = registry ? registry->audioMan.get() : nullptr; audio && l.level)
        audio->ambiencePlayer.Crossfade(l.level->ambience);
    // Has to follow Show(): FadeInPanel() cancels the overlay's tweens and fades it in, which
    // would undo this fade-out.
    if (levelSelectCgroup) engine::Tween::Alpha(levelSelectCgroup, 0, 0.2f).SetUnscaled();
    internalState = State::LevelDetail;
}

void LevelSelectController::ExitFocus() {
    AudioMan::Play(AudioEvent::LevelSelect_UnFocus, 1);
    LevelSelectable* left = focusedLevel.get();
    focusedLevel = nullptr;
    if (scrollwrapper) LevelSelectScrollWrapper::SetChainEnabled(*scrollwrapper, true);
    if (panel) panel->Hide();
    if (levelSelectCgroup) engine::Tween::Alpha(levelSelectCgroup, 1, 0.2f).SetUnscaled();
    engine::Debug::Log("Exit Focus");
    internalState = State::LevelSelect;
    // The free camera takes over looking at the level just left, so browsing goes on from there.
    if (scrollwrapper && left) LevelSelectScrollWrapper::ResumeLookingAt(*scrollwrapper, left->transform().position());
    // Comes after ResumeLookingAt(), which may activate a different wrapper; the brain is given
    // the camera of whichever wrapper is active now.
    FollowScrollCamera(false);
}

void LevelSelectController::FollowScrollCamera(bool instant) {
    TovachineBrain* brain = levelselect::Brain();
    if (!brain) return;
    engine::VirtualCamera* free = scrollwrapper ? LevelSelectScrollWrapper::Active(*scrollwrapper).cam() : nullptr;
    brain->targetCam = free ? free : levelselectCam.get();
    // DragBetweenLevels() fills the neighbour cameras and the blend while a level is focused. They
    // are cleared here so that the free camera is not mixed with a level's.
    brain->targetCam0 = nullptr;
    brain->targetCam2 = nullptr;
    brain->targetCamBlend = 0;
    if (instant) brain->SetPositionInstant();
}

void LevelSelectController::Show() {
    showing = true;
    internalState = State::LevelDetail;
    // A caller that wants another camera sets targetCam after this call. While a level stays
    // focused, DragBetweenLevels() aims at that level's camera again on the next frame it runs.
    if (TovachineBrain* brain = levelselect::Brain()) brain->targetCam = levelselectCam;
    FadeInPanel();
    levelselect::FocusDof(15, 1);
}

// In the FlockView state HandlePointer() neither takes taps on levels nor drags between them.
// focusedLevel is left set.
void LevelSelectController::Hide() {
    showing = false;
    internalState = State::FlockView;
    FadeOutPanel();
}

void LevelSelectController::FadeInPanel() {
    panelVisible = true;
    if (panel) panel->Show();
    if (!levelSelectCgroup) return;
    // Drops a fade that is still running, so that two opposite fades do not pull at the same
    // alpha.
    engine::Tween::Cancel(&levelSelectCgroup->gameObject());
    engine::Tween::Alpha(levelSelectCgroup, 1, 0.125f);
    levelSelectCgroup->blocksRaycasts = true;
}

void LevelSelectController::FadeOutPanel() {
    panelVisible = false;
    if (panel) panel->Hide();
    if (!levelSelectCgroup) return;
    engine::Tween::Cancel(&levelSelectCgroup->gameObject());
    engine::Tween::Alpha(levelSelectCgroup, 0, 0.125f);
    levelSelectCgroup->blocksRaycasts = false;
}

void LevelSelectController::FadeInLeanAnims() {
    engine::Debug::Log("fadein");
    if (!panel) return;
    for (LeanAnim* anim : panel->GetComponentsInChildren<LeanAnim>()) anim->AnimateIn();
}

void LevelSelectController::OnClickExitFocusButton() {
    if (animationIsLockInput || !focusedLevel) return;
    ExitFocus();
}

void LevelSelectController::OnClickPlayButton() {
    // finished blocks a second press, so the load sequence starts once, and it also stops Update()
    // from then on.
    if (animationIsLockInput || !focusedLevel || finished) return;
    Hide();
    finished = true;
    StartRoutine(LoadLevelAnimation());
}

void LevelSelectController::OnClickViewFlockButton() {
    if (animationIsLockInput) return;
    if (lsFlock) lsFlock->Show();
    Hide();
}

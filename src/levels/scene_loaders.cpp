/*
 * Starts scene loads from a button click, a timed cutscene, a component's Start or a count of
 * captures. The cutscene picks one of two paths by `async`: the plain one waits and then asks
 * ZorlanLevels for the next level, while the other begins loading at once, holds the activation
 * back and releases it when the fade to black has finished.
 */
#include "levels/scene_loaders.h"

#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/screen_fader.h"
#include "levels/zorlan_levels.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "ui/letterboxer.h"

void LoadNextLevelButton::Start() {
    nextLevelButton->onClick.Subscribe(this, [this] {
        // Clicks during a running load are ignored, so one load is not started on top of another.
        if (!ZorlanLevels::IsLoading()) ZorlanLevels::LoadNextLevel(fade);
    });
}

namespace {
void SetLetterbox(bool showing) {
    if (auto* registry = ZorlanSingletons::main.get().get())
        if (auto* letterboxer = registry->letterboxer.get()) letterboxer->showing = showing;
}
}  // namespace

void LoadNextLevelDelay::Start() {
    SetLetterbox(true);
    StartRoutine(async ? PreloadRoutine(delay) : PlainRoutine(delay));
    engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
}

engine::Routine LoadNextLevelDelay::PlainRoutine(float d) {
    co_await engine::WaitForSeconds(d);
    while (ZorlanLevels::IsLoading()) co_await engine::EndOfFrame();
    // The press is looked at only after the delay and any running load are over, once per frame.
    while (waitForPress) {
        co_await engine::EndOfFrame();
        if (engine::Input::GetMouseButton(0)) waitForPress = false;
    }
    ZorlanLevels::LoadNextLevel(fade);
    SetLetterbox(false);
}

engine::Routine LoadNextLevelDelay::PreloadRoutine(float d) {
    ZorlanLevel* current = ZorlanLevels::GetCurrent();
    if (current && current->next) {
        preload_ = ZorlanSingletons::main->levelLoader->LoadSceneAsync(*current->next);
        // Held back so that the new scene cannot replace this one before the screen is black.
        if (preload_) preload_->allowSceneActivation = false;
    }
    // The countdown is kept in a member so that SkipCutscene can zero it and end the wait at the
    // next check.
    timer = d;
    while (timer > 0) {
        timer -= engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    engine::Debug::Log("Showing Loading Screen from LoadNextLevelDelay");
    ScreenFader& fader = *ZorlanSingletons::main->screenFader;
    fader.FadeToBlack();
    co_await engine::NextFrame();
    // The fader lives on the persistent host; the held-back load is shared so it outlives this scene.
    auto op = preload_;
    engine::Ref<ScreenFader> faderRef = &fader;
    // Added a frame after the fade began, which is early enough because a fade first waits 15
    // frames.
    fader._onFadeFinished.push_back([op, faderRef] {
        if (op) op->allowSceneActivation = true;
        if (auto* f = faderRef.get()) f->FadeFromBlack();
    });
}

void LoadScene::Start() { engine::SceneManager::LoadScene(_autoLevel); }

void LevelReset::OnCapturedBird() {
    ++_currentCount;
    // With 3 needed, the third capture loads build index 1; with the default 0 the first one
    // already does.
    if (_currentCount >= _neededForRestart) engine::SceneManager::LoadScene(1);
}

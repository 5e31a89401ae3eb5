#include "levels/level_loader.h"

#include <fmt/format.h>

#include "framework/zorlan_singletons.h"
#include "levels/screen_fader.h"
#include "levels/zorlan_level.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"

using engine::Debug;
using engine::Time;

void LevelLoader::LoadWithFade(ZorlanLevel* level, Fade fadeOption, const FadePace& pace) {
    if (!level) {
        Debug::LogError("Cannot load an empty level");
        return;
    }
    if (currentlyLoading) {
        ZorlanLevel* onItsWay = pending_ ? pending_ : currentlyLoading;
        if (level == onItsWay) {
            Debug::Log(fmt::format("Already loading {}", level->sceneName()));
        } else if (!sceneRequested_) {
            Debug::Log(fmt::format("Loading {} instead of {}", level->sceneName(), currentlyLoading->sceneName()));
            currentlyLoading = level;
        } else {
            Debug::Log(fmt::format("Loading {} after {}", level->sceneName(), currentlyLoading->sceneName()));
            pending_ = level;
            pendingFade_ = fadeOption;
            pendingPace_ = pace;
        }
        return;
    }
    StopAllRoutines();
    currentlyLoading = level;
    fade_ = fadeOption;
    pace_ = pace;
    sceneRequested_ = false;
    pending_ = nullptr;
    StartRoutine(LoadRoutine());
}

bool LevelLoader::TakePending() {
    if (!pending_) return false;
    currentlyLoading = pending_;
    pace_ = pendingPace_;
    pending_ = nullptr;
    sceneRequested_ = false;
    return true;
}

std::shared_ptr<engine::AsyncOperation> LevelLoader::LoadSceneAsync(const ZorlanLevel& level) {
    return engine::SceneManager::LoadSceneAsync(level.sceneName(), engine::LoadSceneMode::Single);
}

engine::Routine LevelLoader::LoadRoutine() {
    co_await engine::NextFrame();
    bool covered = false;
    for (;;) {
        const Fade fade = fade_;
        Debug::Log(fmt::format("Waiting for Fade: {} Time: {}", FadeName(fade), Time::time));
        if (fade != Fade::None && !covered) co_await FadeRoutine(true, fade, pace_);
        ZorlanLevel* level = currentlyLoading;  // a request made during the fade took its place
        sceneRequested_ = true;
        Debug::Log(fmt::format("Finished Fade, Loading Scene:  Time: {}", Time::time));
        Debug::Log("Showing Loading Screen from Level Loader");
        auto op = LoadSceneAsync(*level);
        co_await engine::NextFrame();
        if (!op) {
            // A scene missing from the build would leave the screen covered for ever: give up the
            // load, uncover the screen and stay where we are (or go on to what was asked since).
            Debug::LogError("Cannot load " + level->sceneName() + ": the scene is not in the build; staying in " +
                            engine::SceneManager::GetActiveScene().name());
            if (fade != Fade::None) co_await FadeRoutine(false, fade, pace_);
            if (TakePending()) {
                fade_ = pendingFade_;
                covered = false;
                continue;
            }
            currentlyLoading = nullptr;
            co_return;
        }
        while (!op->isDone()) co_await engine::NextFrame();
        if (!OnLoadLevelFinished.empty()) {
            auto callbacks = std::move(OnLoadLevelFinished);
            OnLoadLevelFinished.clear();
            for (auto& callback : callbacks) callback();
        }
        co_await engine::NextFrame();
        if (fade != Fade::None) {
            const int loadedFrame = Time::frameCount;
            while (!pending_ && Time::frameCount - loadedFrame < pace_.settleFrames) co_await engine::NextFrame();
        }
        // The next scene asked for while this one came in: the screen is still covered, so go on
        // behind it in the colour that covers it.
        if (TakePending()) {
            covered = fade != Fade::None;
            fade_ = covered ? fade : pendingFade_;
            continue;
        }
        if (fade != Fade::None) co_await FadeRoutine(false, fade, pace_);
        if (TakePending()) {
            fade_ = pendingFade_;
            covered = false;
            continue;
        }
        currentlyLoading = nullptr;
        sceneRequested_ = false;
        co_return;
    }
}

engine::Routine LevelLoader::FadeRoutine(bool fadeIn, Fade fade, FadePace pace) {
    auto done = std::make_shared<bool>(false);  // the callback may outlive this routine
    ScreenFader& fader = *ZorlanSingletons::main->screenFader;
    fader._onFadeFinished.push_back([done] { *done = true; });
    if (fadeIn) {
        if (fade == Fade::Black) fader.FadeToBlack(pace);
        else fader.FadeToWhite(pace);
    } else {
        if (fade == Fade::Black) fader.FadeFromBlack(pace);
        else fader.FadeFromWhite(pace);
    }
    while (!*done) co_await engine::NextFrame();
}

/*
 * Runs one scene load at a time as a routine: cover the screen, load, run the waiting callbacks,
 * uncover the screen. currentlyLoading acts as the lock: it is set before the routine starts and
 * cleared on each way out. The routine goes on after the old scene has been replaced, so this
 * object has to outlive that scene. Fades also need the ScreenFader held by ZorlanSingletons.
 */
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

void LevelLoader::LoadWithFade(ZorlanLevel* level, Fade fadeOption) {
    if (!level) {
        Debug::LogError("Cannot load an empty level");
        return;
    }
    if (currentlyLoading) {
        Debug::LogError(fmt::format("Cannot load {}, already loading {}!", level->sceneName(), currentlyLoading->sceneName()));
        return;
    }
    // After a failed load the lock is free while the screen is still being uncovered; this ends
    // that leftover routine before a new one starts.
    StopAllRoutines();
    currentlyLoading = level;
    StartRoutine(LoadRoutine(level, fadeOption));
}

std::shared_ptr<engine::AsyncOperation> LevelLoader::LoadSceneAsync(const ZorlanLevel& level) {
    return engine::SceneManager::LoadSceneAsync(level.sceneName(), engine::LoadSceneMode::Single);
}

engine::Routine LevelLoader::LoadRoutine(ZorlanLevel* level, Fade fade) {
    co_await engine::NextFrame();
    Debug::Log(fmt::format("Waiting for Fade: {} Time: {}", FadeName(fade), Time::time));
    if (fade != Fade::None) co_await FadeRoutine(true, fade);
    Debug::Log(fmt::format("Finished Fade, Loading Scene:  Time: {}", Time::time));
    Debug::Log("Showing Loading Screen from Level Loader");
    auto op = LoadSceneAsync(*level);
    co_await engine::NextFrame();
    if (!op) {
        // A scene missing from the build would leave the screen covered for ever: give up the
        // load, uncover the screen and stay where we are.
        Debug::LogError("Cannot load " + level->sceneName() + ": the scene is not in the build; staying in " +
                        engine::SceneManager::GetActiveScene().name());
        // Released before the fade, so another load can be asked for while the screen clears.
        currentlyLoading = nullptr;
        if (fade != Fade::None) co_await FadeRoutine(false, fade);
        co_return;
    }
    while (!op->isDone()) co_await engine::NextFrame();
    if (!OnLoadLevelFinished.empty()) {
        // The list is moved out and cleared before the calls, so a callback can add one for the
        // next load without disturbing this loop or having it wiped.
        auto callbacks = std::move(OnLoadLevelFinished);
        OnLoadLevelFinished.clear();
        for (auto& callback : callbacks) callback();
    }
    co_await engine::NextFrame();
    if (fade == Fade::None) {
        currentlyLoading = nullptr;
        co_return;
    }
    // Holds the cover for 30 frames: with the count taken at frame 100, the fade starts at frame
    // 130.
    const int loadedFrame = Time::frameCount;
    while (Time::frameCount - loadedFrame < kFramesBeforeFadeIn) co_await engine::NextFrame();
    co_await FadeRoutine(false, fade);
    // Cleared only after the fade, so new loads are refused until the screen is uncovered.
    currentlyLoading = nullptr;
}

// True for fadeIn covers the screen and false uncovers it. Anything but Black takes the white
// branch, so callers leave this out for None.
engine::Routine LevelLoader::FadeRoutine(bool fadeIn, Fade fade) {
    auto done = std::make_shared<bool>(false);  // the callback may outlive this routine
    ScreenFader& fader = *ZorlanSingletons::main->screenFader;
    // Added before the fade starts, so that even a fade finishing at once is noticed by the wait
    // below.
    fader._onFadeFinished.push_back([done] { *done = true; });
    if (fadeIn) {
        if (fade == Fade::Black) fader.FadeToBlack();
        else fader.FadeToWhite();
    } else {
        if (fade == Fade::Black) fader.FadeFromBlack();
        else fader.FadeFromWhite();
    }
    while (!*done) co_await engine::NextFrame();
}

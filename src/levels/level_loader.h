#pragma once
// LevelLoader: every scene change — fade out, load asynchronously in place of the current
// scene, wait, fade back in. No request is dropped: one made while the screen is still fading out
// takes the running load's place, one made after the new scene was asked for follows straight on
// behind the covered screen, and a repeat of the level already on its way is the same load.
#include <functional>
#include <memory>
#include <vector>

#include "levels/fade.h"
#include "platform/core/behaviour.h"

class ZorlanLevel;
namespace engine {
class AsyncOperation;
}

class LevelLoader : public engine::Behaviour {
public:
    // Invoked once when the next load completes, then cleared.
    std::vector<std::function<void()>> OnLoadLevelFinished;

    bool loading() const { return currentlyLoading != nullptr; }
    const ZorlanLevel* current() const { return currentlyLoading; }

    void LoadWithFade(ZorlanLevel* level, Fade fadeOption, const FadePace& pace = {});
    void LoadNoFade(ZorlanLevel* level) { LoadWithFade(level, Fade::None); }
    // The engine's asynchronous single-mode load of the level's scene (nullptr if the scene is unknown).
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const ZorlanLevel& level);

private:
    engine::Routine LoadRoutine();
    engine::Routine FadeRoutine(bool fadeIn, Fade fade, FadePace pace);
    // Takes the waiting request as the load to run; false when none waits.
    bool TakePending();
    // Descriptors are assets: they live for the run.
    ZorlanLevel* currentlyLoading = nullptr;
    Fade fade_ = Fade::None;
    FadePace pace_;
    bool sceneRequested_ = false;  // past this point a new request waits instead of replacing
    ZorlanLevel* pending_ = nullptr;
    Fade pendingFade_ = Fade::None;
    FadePace pendingPace_;
};

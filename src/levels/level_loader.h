#pragma once
// LevelLoader: every scene change — fade out, load asynchronously in place of the current
// scene, wait, fade back in.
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

    // Refused with an error while a load runs.
    void LoadWithFade(ZorlanLevel* level, Fade fadeOption);
    void LoadNoFade(ZorlanLevel* level) { LoadWithFade(level, Fade::None); }
    // The engine's asynchronous single-mode load of the level's scene (nullptr if the scene is unknown).
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const ZorlanLevel& level);

    static constexpr int kFramesBeforeFadeIn = 30;

private:
    engine::Routine LoadRoutine(ZorlanLevel* level, Fade fade);
    engine::Routine FadeRoutine(bool fadeIn, Fade fade);
    ZorlanLevel* currentlyLoading = nullptr;  // descriptors are assets: they live for the run
};

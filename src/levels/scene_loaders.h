#pragma once
// Scene components that start loads: the next-level button, cutscenes that move on by themselves,
// an immediate load by build index, and a restart after enough captured birds.
#include <memory>

#include "levels/fade.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class AsyncOperation;
}  // namespace engine

class LoadNextLevelButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> nextLevelButton;
    Fade fade = Fade::Black;
    void Start() override;
};

class LoadNextLevelDelay : public engine::Behaviour {
public:
    bool waitForPress = false;
    bool async = false;
    float delay = 1;
    Fade fade = Fade::Black;
    float timer = 0;  // remaining seconds of the pre-loading variant

    void Start() override;
    void SkipCutscene() { timer = 0; }

private:
    engine::Routine PlainRoutine(float d);
    engine::Routine PreloadRoutine(float d);
    std::shared_ptr<engine::AsyncOperation> preload_;
};

class LoadScene : public engine::Behaviour {
public:
    int _autoLevel = 0;
    void Start() override;
};

class LevelReset : public engine::Behaviour {
public:
    int _neededForRestart = 0;
    int _currentCount = 0;
    void OnCapturedBird();
};

// A scene reference with no behaviour.
class LoadSceneDelay : public engine::Behaviour {
public:
    std::string sceneToLoad;
};

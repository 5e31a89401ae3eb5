#pragma once
// ScreenFader: the full-screen black and white fades. Each fade waits 15 frames, then eases the
// group's alpha over 0.75 s of unscaled time (so pausing does not slow it).
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

class ScreenFader : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _blackFadeOutGroup;
    engine::Ref<engine::CanvasGroup> _whiteFadeInGroup;
    // Invoked when a fade ends, then cleared. An interrupted fade leaves them for the next one.
    std::vector<std::function<void()>> _onFadeFinished;

    bool fading() const { return fading_; }

    void FadeToBlack();
    void FadeToWhite();
    void FadeFromBlack();
    void FadeFromWhite();

    void Start() override;

    static constexpr int kDelayFrames = 15;
    static constexpr float kFadeTime = 0.75f;

private:
    void Begin(float from, float to, engine::Ref<engine::CanvasGroup> group);
    engine::Routine FadeRoutine(float from, float to, engine::Ref<engine::CanvasGroup> group);
    engine::Routine StartupFade();
    bool fading_ = false;
};

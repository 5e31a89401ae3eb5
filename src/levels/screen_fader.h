#pragma once
// ScreenFader: the full-screen black and white fades. Each fade waits 15 frames, then eases the
// group's alpha over 0.75 s of unscaled time (so pausing does not slow it); a load may ask for
// another pace. The run starts behind the black cover, which fades away after 0.5 s, unless the
// first scene is a picture of its own and uncovers the screen at once.
#include <functional>
#include <vector>

#include "levels/fade.h"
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

    void FadeToBlack(const FadePace& pace = {});
    void FadeToWhite(const FadePace& pace = {});
    void FadeFromBlack(const FadePace& pace = {});
    void FadeFromWhite(const FadePace& pace = {});
    // Clears the start-up cover now and for good: the first frame shows the scene.
    void Uncover();

    void Start() override;

private:
    void Begin(float from, float to, engine::Ref<engine::CanvasGroup> group, const FadePace& pace);
    engine::Routine FadeRoutine(float from, float to, engine::Ref<engine::CanvasGroup> group, FadePace pace);
    engine::Routine StartupFade();
    bool fading_ = false;
    bool uncovered_ = false;
};

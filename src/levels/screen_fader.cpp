#include "levels/screen_fader.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Time;

void ScreenFader::FadeToBlack(const FadePace& pace) { Begin(0, 1, _blackFadeOutGroup, pace); }
void ScreenFader::FadeToWhite(const FadePace& pace) { Begin(0, 1, _whiteFadeInGroup, pace); }
void ScreenFader::FadeFromBlack(const FadePace& pace) { Begin(1, 0, _blackFadeOutGroup, pace); }
void ScreenFader::FadeFromWhite(const FadePace& pace) { Begin(1, 0, _whiteFadeInGroup, pace); }

void ScreenFader::Begin(float from, float to, engine::Ref<engine::CanvasGroup> group, const FadePace& pace) {
    fading_ = false;
    StopAllRoutines();
    StartRoutine(FadeRoutine(from, to, group, pace));
}

engine::Routine ScreenFader::FadeRoutine(float from, float to, engine::Ref<engine::CanvasGroup> group, FadePace pace) {
    const int start = Time::frameCount;
    while (Time::frameCount - start < pace.delayFrames) co_await engine::NextFrame();
    fading_ = true;
    float t = 0;
    group->alpha = from;
    while (t < pace.seconds) {
        t += Time::unscaledDeltaTime;
        group->alpha = engine::Mathf::SmoothStep(from, to, t / pace.seconds);
        co_await engine::NextFrame();
    }
    group->alpha = to;
    auto callbacks = _onFadeFinished;  // a callback may start the next fade
    for (auto& callback : callbacks) callback();
    fading_ = false;
    _onFadeFinished.clear();
}

void ScreenFader::Start() {
    if (uncovered_) return;
    _blackFadeOutGroup->alpha = 1;
    StartRoutine(StartupFade());
}

void ScreenFader::Uncover() {
    uncovered_ = true;
    fading_ = false;
    StopAllRoutines();
    _blackFadeOutGroup->alpha = 0;
}

engine::Routine ScreenFader::StartupFade() {
    co_await engine::WaitForSeconds(0.5f);
    Begin(1, 0, _blackFadeOutGroup, FadePace{});
}

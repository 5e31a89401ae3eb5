/*
 * Runs one alpha fade at a time. The four public calls differ only in direction and group, and all
 * go through Begin, which stops the running routines before starting its own. That includes the
 * startup wait, so a fade asked for in the first half second takes the place of the initial fade
 * from black.
 */
#include "levels/screen_fader.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Time;

void ScreenFader::FadeToBlack() { Begin(0, 1, _blackFadeOutGroup); }
void ScreenFader::FadeToWhite() { Begin(0, 1, _whiteFadeInGroup); }
void ScreenFader::FadeFromBlack() { Begin(1, 0, _blackFadeOutGroup); }
void ScreenFader::FadeFromWhite() { Begin(1, 0, _whiteFadeInGroup); }

void ScreenFader::Begin(float from, float to, engine::Ref<engine::CanvasGroup> group) {
    // A stopped routine does not reach its own reset, so the flag is cleared here.
    fading_ = false;
    StopAllRoutines();
    StartRoutine(FadeRoutine(from, to, group));
}

engine::Routine ScreenFader::FadeRoutine(float from, float to, engine::Ref<engine::CanvasGroup> group) {
    const int start = Time::frameCount;
    while (Time::frameCount - start < kDelayFrames) co_await engine::NextFrame();
    // Set only after the delay, so fading() still answers false while the frames are counted.
    fading_ = true;
    float t = 0;
    group->alpha = from;
    while (t < kFadeTime) {
        t += Time::unscaledDeltaTime;
        group->alpha = engine::Mathf::SmoothStep(from, to, t / kFadeTime);
        co_await engine::NextFrame();
    }
    // The last step can run past kFadeTime; this sets the exact end value.
    group->alpha = to;
    auto callbacks = _onFadeFinished;  // a callback may start the next fade
    for (auto& callback : callbacks) callback();
    fading_ = false;
    _onFadeFinished.clear();
}

void ScreenFader::Start() {
    _blackFadeOutGroup->alpha = 1;
    StartRoutine(StartupFade());
}

engine::Routine ScreenFader::StartupFade() {
    co_await engine::WaitForSeconds(0.5f);
    Begin(1, 0, _blackFadeOutGroup);
}

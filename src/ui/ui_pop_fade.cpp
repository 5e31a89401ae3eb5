/*
 * Drives the group's alpha from a timer that starts at -0.5, so the hold is the stretch where the
 * timer is below zero. FadeIn and FadeOut are requests that start a fade or queue it behind the
 * opposite one. FadingIn and FadingOut do the per-frame work and end in HandOver, which makes the
 * queued action current.
 */
#include "ui/ui_pop_fade.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Mathf;

namespace {
constexpr float kHoldBeforeFade = 0.5f;
}

void UIPopFade::Processed_Start() {
    if (_startInvis) SetAlpha(0);
}

void UIPopFade::OnEnable() {
    if (_startInvis) SetAlpha(0);
    if (_fadeInOnEnable) FadeIn();
}

void UIPopFade::FadeIn() {
    SetNext(Action::None);
    if (current_ == Action::None || current_ == Action::Null) {
        _timmer = -kHoldBeforeFade;
        SetCurrent(Action::FadingIn);
        if (_autoFadeOut) SetNext(Action::FadeOut);
    } else if (current_ == Action::FadingOut) {
        SetNext(Action::FadingIn);  // back in once the fade-out ends
    }
}

void UIPopFade::FadeOut() {
    // A nearly invisible group snaps to 0 and the current and next actions stay as they are. A
    // missing group reads as alpha 0 and also ends here.
    if (alpha() < 0.1f) {
        SetAlpha(0);
        return;
    }
    if (_autoFadeOut) _timmer = -kHoldBeforeFade;
    SetNext(Action::None);
    if (current_ == Action::FadingIn) {
        SetNext(Action::FadeOut);  // out once the fade-in ends
    } else {
        _timmer = -kHoldBeforeFade;
        SetCurrent(Action::FadingOut);
    }
}

void UIPopFade::FadingIn() {
    _timmer += FrameTime();
    // The clamp keeps alpha at 0 during the hold. With a 0.5 s fade, a timer of 0.25 gives alpha
    // 0.5, and the end comes about 1 s after the request.
    SetAlpha(Mathf::Clamp01(_timmer / _fadeInDurration));
    if (_timmer > _fadeInDurration) {
        HandOver();
        SetAlpha(1);
    }
}

void UIPopFade::FadingOut() {
    _timmer += FrameTime();
    float t = _timmer;
    if (_autoFadeOut) {
        // The delay adds to the hold: with a delay of 2 the group stays as it is for 2.5 s, then t
        // counts from 0.
        if (_timmer < _autoFadeDelay) return;
        t -= _autoFadeDelay;
    }
    SetAlpha(Mathf::Clamp01(1 - t / _fadeOutDurration));
    if (t > _fadeOutDurration) {
        HandOver();
        SetAlpha(0);
    }
}

void UIPopFade::HandOver() {
    SetCurrent(next_);
    SetNext(Action::Null);
    // A fade that follows another starts from its own beginning; with the old time it would jump
    // straight to its end.
    if (current_ == Action::FadingIn || current_ == Action::FadingOut) _timmer = -kHoldBeforeFade;
}

void UIPopFade::SetCurrent(Action action) {
    // The enum is what the fades compare and the callable is its runnable twin, so the two must
    // change together.
    current_ = action;
    currentAction = ActionFor(action);
}

void UIPopFade::SetNext(Action action) {
    next_ = action;
    nextAction = ActionFor(action);
}

frettle::FSM::StateAction UIPopFade::ActionFor(Action action) {
    switch (action) {
        case Action::FadingIn: return [this] { FadingIn(); };
        case Action::FadingOut: return [this] { FadingOut(); };
        case Action::FadeOut: return [this] { FadeOut(); };
        case Action::Null: return [this] { Limbo(); };
        case Action::None: break;
    }
    return nullptr;
}

float UIPopFade::FrameTime() const { return useTimescale ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime; }

float UIPopFade::alpha() const {
    const engine::CanvasGroup* group = _group.get();
    return group ? group->alpha : 0;
}

void UIPopFade::SetAlpha(float a) {
    if (engine::CanvasGroup* group = _group.get()) group->alpha = a;
}

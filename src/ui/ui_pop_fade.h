#pragma once
// UIPopFade: a canvas group faded by a two-step state machine. The current action runs every
// frame and hands over to the next one when its fade ends, so a fade asked for during the
// opposite one follows it instead of cutting it short. Every fade holds at its start for 0.5 s.
//
// Actions: FadingIn, FadingOut, FadeOut (starts a fade-out on its first frame) and Null (idle).
#include "framework/fsm.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

class UIPopFade : public frettle::FSM {
public:
    enum class Action { None, Null, FadingIn, FadingOut, FadeOut };

    bool _startInvis = false;
    bool _autoFadeOut = false;
    bool _fadeInOnEnable = false;
    // Game time when set, else unscaled time.
    bool useTimescale = false;
    engine::Ref<engine::CanvasGroup> _group;
    float _fadeInDurration = 0.5f;
    float _fadeOutDurration = 0.5f;
    // Seconds held at full before an automatic fade-out.
    float _autoFadeDelay = 0;
    float _timmer = 0;

    void FadeIn();
    void FadeOut();
    // Both actions are empty: true only until the first fade is started.
    bool inTransition() const { return current_ == Action::None && next_ == Action::None; }

    Action current() const { return current_; }
    Action next() const { return next_; }

    void OnEnable() override;

protected:
    void Processed_Start() override;

private:
    void FadingIn();
    void FadingOut();
    // The current fade has ended: the next action takes over and Null becomes the next.
    void HandOver();
    void SetCurrent(Action action);
    void SetNext(Action action);
    StateAction ActionFor(Action action);
    float FrameTime() const;
    float alpha() const;
    void SetAlpha(float a);

    Action current_ = Action::None;
    Action next_ = Action::None;
};

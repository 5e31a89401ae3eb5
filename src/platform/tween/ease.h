#pragma once
// Easing curves: map the share of a tween's time (0..1) to the share of its change.
//
// Every curve gives 0 at t = 0 and 1 at t = 1, except Shake, which swings once each way
// (sin 2πt: 1 at a quarter, −1 at three quarters) and comes back to 0: a shaken tween
// returns to where it began, and `to` sets how far it swings. Back and Elastic overshoot.
// t is clamped to 0..1.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Shake,
};

float Evaluate(Ease ease, float t);
// Name as written above ("OutQuint"), for log lines and test output.
const char* EaseName(Ease ease);

}  // namespace engine

/*
 * Turns a tween's share of time into its share of change, and names the curves for printing.
 * Evaluate settles both ends itself and passes only values strictly between 0 and 1 to Curve,
 * whose switch picks a formula. The power and bounce families share small helpers, and nothing is
 * remembered between calls.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}
float In(int n, float t) { return Pow(t, n); }
float Out(int n, float t) { return 1 - Pow(1 - t, n); }
// The halves meet at 0.5: for n = 3, the first gives 4 * 0.125 and the second 1 - 1 / 2.
float InOut(int n, float t) { return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2; }

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four parabolas of equal steepness, each reaching 1 where the next begins. Here t = 1 / d
    // gives 7.5625 / 7.5625 = 1; the later ones are shifted to bottom out at 0.75, 0.9375 and
    // 0.984375.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return In(2, t);
        case Ease::OutQuad: return Out(2, t);
        case Ease::InOutQuad: return InOut(2, t);
        case Ease::InCubic: return In(3, t);
        case Ease::OutCubic: return Out(3, t);
        case Ease::InOutCubic: return InOut(3, t);
        case Ease::InQuart: return In(4, t);
        case Ease::OutQuart: return Out(4, t);
        case Ease::InOutQuart: return InOut(4, t);
        case Ease::InQuint: return In(5, t);
        case Ease::OutQuint: return Out(5, t);
        case Ease::InOutQuint: return InOut(5, t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Gives about 0.001 at t = 0, not 0, so it relies on Evaluate for an exact start.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (Pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (Pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // One sine serves both halves. At t = 0.5 it is -1, so both branches give 0.5 and the
            // curve has no jump.
            const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : (std::exp2(-20 * t + 10) * s) / 2 + 1;
        }
        // An In curve is the Out curve turned half round, with both time and value counted back
        // from 1.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Shake: return std::sin(2 * kPi * t);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends: a finished tween lands exactly on its target, even for the exponential curves.
    if (!(t > 0)) return 0;
    // Shake needs its own end value, and the float sine of a full turn would leave a tiny
    // remainder instead of 0.
    if (t >= 1) return ease == Ease::Shake ? 0.f : 1.f;
    return Curve(ease, t);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match the declaration in ease.h; an
    // enumerator added in the middle needs its name at the same place.
    static constexpr const char* names[] = {
        "Linear",   "InQuad",    "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",
        "OutQuart", "InOutQuart", "InQuint",  "OutQuint",    "InOutQuint", "InSine",    "OutSine",      "InOutSine",
        "InExpo",   "OutExpo",   "InOutExpo", "InBack",      "OutBack",   "InOutBack",  "InElastic",    "OutElastic",
        "InOutElastic", "InBounce", "OutBounce", "InOutBounce", "Shake"};
    // The unsigned cast turns a negative value into a huge one, so a single upper bound check
    // covers both sides.
    const auto i = static_cast<size_t>(ease);
    return i < std::size(names) ? names[i] : "?";
}

}  // namespace engine

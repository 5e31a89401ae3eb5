/*
 * Blends colour and alpha as two separate key lists that share one lookup routine. SetKeys sorts
 * both lists, which the binary search in EvaluateKeys depends on; Evaluate reads each channel by
 * itself and joins the results.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Get, class Mix>
auto EvaluateKeys(const std::vector<Key>& keys, float t, Get get, Mix mix) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two returns above leave t strictly between the first and last times, so hi is neither
    // begin nor end and hi - 1 is valid. Keys at 0, 0.5 and 1 with t = 0.75 give lo 0.5, hi 1 and
    // f 0.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (t - lo->time) / span : 1.0f;
    return mix(get(*lo), get(*hi), f);
}
}  // namespace

Gradient Gradient::Ramp(const Color& a, const Color& b) {
    Gradient g;
    g.SetKeys({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
    return g;
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys with equal times keep the caller's order, which decides the value on each
    // side of the step they form.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color c = Color::white;
    if (!colorKeys_.empty()) {
        c = EvaluateKeys(
            colorKeys_, time, [](const ColorKey& k) { return k.color; },
            [](const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); });
    }
    // Alpha comes from the alpha keys alone; the alpha of a colour key is dropped here.
    c.a = 1.0f;
    if (!alphaKeys_.empty()) {
        c.a = EvaluateKeys(
            alphaKeys_, time, [](const AlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return a + (b - a) * f; });
    }
    return c;
}

}  // namespace engine

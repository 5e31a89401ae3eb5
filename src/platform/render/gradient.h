#pragma once
// Gradient: colour keys and alpha keys over 0..1, evaluated with linear blending (trail colours,
// particle colour over lifetime, fog ramps). Float curves are engine::AnimationCurve.
#include <vector>

#include "platform/math/color.h"

namespace engine {

class Gradient {
public:
    struct ColorKey {
        Color color;
        float time;  // 0..1
    };
    struct AlphaKey {
        float alpha;
        float time;  // 0..1
    };

    // White, opaque, everywhere.
    Gradient() = default;
    // Two-colour ramp from a (at 0) to b (at 1), alphas included.
    static Gradient Ramp(const Color& a, const Color& b);

    // Keys are sorted by time here; without keys a channel reads white / opaque.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

    // Before the first key the first key's value holds, after the last the last key's.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

}  // namespace engine

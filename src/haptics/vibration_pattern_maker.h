#pragma once
// VibrationPatternMaker: a designer's tool. Draw an amplitude curve with the pointer on a UI rect
// (x = step, y = amplitude 0..255), feel it with Vibrate(), and print it with BakeToString() as
// arrays to paste into the driver's pattern table.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace engine {
class Image;
class RectTransform;
class Texture2D;
}  // namespace engine

class VibrationPatternMaker : public engine::Behaviour {
public:
    static constexpr int kTextureWidth = 180;
    static constexpr int kTextureHeight = 255;

    int duration = 180;  // steps
    std::vector<int64_t> durations;
    std::vector<int> amplitudes;
    engine::Ref<engine::RectTransform> rect;  // listened on
    engine::Ref<engine::Image> display;       // shows drawingTexture
    engine::Texture2D* drawingTexture = nullptr;
    engine::Vector2 lastPos{0, 0};

    // Plays the drawn pattern once.
    void Vibrate();
    // Logs "durations = new []{ … }" and "amplitudes = new []{ … }".
    void BakeToString();
    // Sets the step under x to the amplitude y, and draws it.
    void SetStep(float x, float y);

    void Start() override;
    void Update() override;
};

/*
 * Records a vibration waveform from a pointer stroke. Start sizes the two step arrays and makes
 * the texture, Update turns the held pointer into SetStep calls, and SetStep stores an amplitude
 * and redraws its column. Vibrate and BakeToString read the same arrays.
 */
#include "haptics/vibration_pattern_maker.h"

#include <algorithm>

#include <fmt/format.h>

#include "haptics/vibration_driver.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using engine::Mathf;

void VibrationPatternMaker::Start() {
    // A negative duration counts as 0 and leaves both arrays empty; otherwise each step lasts 5 ms
    // except the last, which gets 0. The default 180 steps play for 179 times 5, or 895 ms.
    durations.assign(static_cast<size_t>(std::max(duration, 0)), 5);
    if (!durations.empty()) durations.back() = 0;
    amplitudes.assign(static_cast<size_t>(std::max(duration, 0)), 0);

    auto& assets = engine::World::current().assets();
    const std::string name = "VibrationPattern_" + gameObject().name;
    drawingTexture = assets.Create<engine::Texture2D>(name, kTextureWidth, kTextureHeight);
    drawingTexture->wrapMode = engine::TextureWrapMode::Clamp;
    drawingTexture->filterMode = engine::FilterMode::Point;
    drawingTexture->SetPixels32(std::vector<engine::Color32>(kTextureWidth * kTextureHeight, engine::Color32{0, 0, 0, 255}));
    drawingTexture->Apply();
    engine::Sprite::Create(name, drawingTexture);
    if (display) display->sprite = name;
}

void VibrationPatternMaker::Update() {
    if (!engine::Input::GetMouseButton(0) || !rect) return;
    engine::Vector2 pos;
    // A y between -50 and 0 is still accepted; SetStep clamps it, so -20 draws amplitude 0.
    if (!rect->ScreenPointToLocalPoint(engine::Input::mousePosition(), pos) || pos.y <= -50) return;
    SetStep(pos.x, pos.y);
    const float dx = pos.x - lastPos.x;
    if (!engine::Input::GetMouseButtonDown(0) && dx > 0) {
        // Fill the columns a fast stroke skipped.
        const int segments = Mathf::CeilToInt(dx);
        // Both ends are already set, so only the points between are filled: from x 10 to 14, dx is
        // 4 and i runs 1 to 3, giving 11, 12 and 13.
        for (int i = 1; i < segments; ++i) {
            const engine::Vector2 p = lastPos + (pos - lastPos) * (static_cast<float>(i) / segments);
            SetStep(p.x, p.y);
        }
    }
    lastPos = pos;
}

void VibrationPatternMaker::SetStep(float x, float y) {
    // With fewer than two steps, the clamp below would have its lower bound of 1 above its upper
    // bound.
    if (amplitudes.size() < 2) return;
    const int step = Mathf::Clamp(Mathf::RoundToInt(x), 1, duration - 1);
    const int value = Mathf::Clamp(Mathf::RoundToInt(y), 0, 255);
    if (drawingTexture) {
        // The column is blacked out first, so redrawing a step does not leave the pixel of its
        // earlier value behind.
        for (int row = 0; row < kTextureHeight; ++row) drawingTexture->SetPixel(step, row, engine::Color::black);
        drawingTexture->SetPixel(step, value, engine::Color::white);
        drawingTexture->Apply();
    }
    amplitudes[static_cast<size_t>(step)] = value;
    if (display) display->SetEnabled(true);
}

void VibrationPatternMaker::Vibrate() { VibrationDriver::AndroidVibrate(durations, amplitudes, -1); }

void VibrationPatternMaker::BakeToString() {
    engine::Debug::Log(fmt::format("durations = new []{{ {} }}", fmt::join(durations, ",")));
    engine::Debug::Log(fmt::format("amplitudes = new []{{ {} }}", fmt::join(amplitudes, ",")));
}

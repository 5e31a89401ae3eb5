#include "render/simple_ui_flipbook.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

void SimpleUIFlipbook::Awake() {
    if (!img) img = GetComponent<engine::Image>();
}

void SimpleUIFlipbook::Update() {
    if (frames.size() < 2) return;
    const float count = static_cast<float>(frames.size());
    playhead += (unscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime) * speed;
    // The remainder is what subtracting the count while at or beyond it leaves, without looping
    // for ages after a huge step; a reversed speed wraps from the other end.
    if (playhead >= count) playhead = std::fmod(playhead, count);
    if (playhead < 0) playhead = std::fmod(playhead, count) + count;
    if (!std::isfinite(playhead) || playhead >= count) playhead = 0;
    const engine::Sprite* frame = frames[static_cast<size_t>(std::floor(playhead))];
    img->sprite = frame ? frame->name : std::string();
}

#pragma once
// SimpleUIFlipbook: plays a list of sprites on the UI image of its object at `speed` frames per
// second, looping.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class SimpleUIFlipbook : public engine::Behaviour {
public:
    // On the same object (found when created).
    engine::Ref<engine::Image> img;
    std::vector<engine::Sprite*> frames;
    bool unscaled = false;
    float playhead = 0;  // position in frames, 0 <= playhead < frames.size()
    float speed = 30;    // frames per second

    void Awake() override;
    // With fewer than two frames nothing moves and the image is left as it is.
    void Update() override;
};

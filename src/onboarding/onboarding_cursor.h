#pragma once
// OnboardingCursor: the on-screen thumb marker. It follows the pointer while the thumb is down
// (in its parent rect's space, so anchor it at the parent's centre) and glows brighter and larger
// while pressed. Runs on unscaled time: it keeps moving while the tutorial freezes the world.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Image;
}

class OnboardingCursor : public engine::Behaviour {
public:
    engine::Ref<engine::Image> center;
    engine::Ref<engine::Image> ring;
    bool lockY = false;  // follow sideways only

    void Update() override;
};

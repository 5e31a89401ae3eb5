#pragma once
// LightningFlash: a full-screen flash that fades out over 1 s of game time (a smoothstep from 1
// to 0), with the thunder (Lightning_Flash) two seconds after it struck.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class CanvasGroup;
}

class LightningFlash : public engine::Behaviour {
public:
    static constexpr float kThunderDelay = 2;

    engine::Ref<engine::CanvasGroup> flash;  // the flash image's group, on a child of a canvas

    // Shows the flash now; each call is a flash of its own, with its own thunder.
    void DoFlash();
    // The flash's alpha t seconds after it struck: 1 - (3t² - 2t³), t clamped to 0..1.
    static float FlashAlpha(float t);

private:
    engine::Routine Flash();
};

/*
 * Shows the flash group, fades its alpha and plays the thunder, all from one routine per call.
 */
#include "hazards/lightning_flash.h"

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"

// At 0.25 s the alpha is about 0.84, at 0.5 s it is 0.5, and from 1 s on it stays 0.
float LightningFlash::FlashAlpha(float t) { return engine::Mathf::SmoothStep(1, 0, t); }

void LightningFlash::DoFlash() {
    gameObject().SetActive(true);
    StartRoutine(Flash());
}

engine::Routine LightningFlash::Flash() {
    if (!flash) {
        engine::Debug::LogWarning("LightningFlash: no flash image is set");
        co_return;
    }
    if (engine::Transform* parent = flash->transform().parent()) parent->gameObject().SetActive(true);
    flash->gameObject().SetActive(true);
    flash->alpha = 1;
    float t = 0;
    // Runs on past the end of the fade to time the thunder; the clamp in FlashAlpha holds the
    // alpha at 0 meanwhile.
    while (t < kThunderDelay) {
        if (flash) flash->alpha = FlashAlpha(t);
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    AudioMan::Play(AudioEvent::Lightning_Flash, 1);
}

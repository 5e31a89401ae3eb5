/*
 * Runs each strike as a coroutine that shows the overlay, fades it frame by frame and plays the
 * thunder once the delay has passed.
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
#include "ui/accessibility.h"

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
    // With fewer flashes asked for, the thunder still comes, without the white screen.
    const bool flashes = !Accessibility::settings->reduceFlashes;
    flash->alpha = flashes ? 1.f : 0.f;
    float t = 0;
    // The loop outlasts the fade: FlashAlpha clamps t, so alpha is 0.5 at t = 0.5 and 0 from t =
    // 1, and the rest is only the wait for the thunder.
    while (t < kThunderDelay) {
        // Checked again because the group may be destroyed while the routine is suspended.
        if (flash) flash->alpha = flashes ? FlashAlpha(t) : 0.f;
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    AudioMan::Play(AudioEvent::Lightning_Flash, 1);
}

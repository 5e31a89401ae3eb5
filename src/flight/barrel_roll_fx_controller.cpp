/*
 * Flashes the coil by tweening its alpha up and back to zero, with the x scale flipped for left
 * rolls.
 */
#include "flight/barrel_roll_fx_controller.h"

#include "platform/tween/tween.h"

using engine::Tween;

void BarrelRollFXController::Start() {
    rightScale = transform().localScale;
    leftScale = rightScale;
    leftScale.x = -leftScale.x;
    Tween::Alpha(engine::Ref<engine::Renderer>(coilMesh.get()), 0, 0.01f);
}

void BarrelRollFXController::Play(bool isRight) {
    engine::Ref<engine::Renderer> coil = coilMesh.get();
    // Drops tweens left from an earlier Play, whose delayed fade-out would otherwise cut into this
    // flash.
    Tween::Cancel(coil);
    Tween::Alpha(coil, 0.75f, 0.25f);
    Tween::Alpha(coil, 0, 1).SetDelay(0.25f);
    transform().localScale = isRight ? rightScale : leftScale;
}

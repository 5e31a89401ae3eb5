/*
 * Hands a bird over from its wild behaviours to its flock member when the player touches it, then
 * reports it to the level.
 */
#include "flock/flock_pickup.h"

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "flight/flying_bird_animator.h"
#include "flock/ai_bird.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

void FlockPickup::OnTriggerEnter(engine::Collider& other) {
    if (!pickedUp && other.gameObject().CompareTag(PlayerTag)) PickUp();
}

void FlockPickup::PickUp() {
    // PickUp does not test this flag itself, OnTriggerEnter does, so a direct caller has to check
    // it first.
    pickedUp = true;
    // The wild behaviours stop before the flock member starts.
    for (const auto& behaviour : wildBehaviours)
        if (auto* b = behaviour.get()) b->SetEnabled(false);
    if (auto* animator = GetComponentInChildren<FlyingBirdAnimator>()) {
        animator->SetFly();
        animator->SetBanking(0);
    }
    flockMember->SetEnabled(true);
    AudioMan::Play(AudioEvent::BirdPickup_Activate, gameObject());
    if (LevelController* level = LevelController::current.get().get())
        level->BirdPickup(*flockMember);
    else
        engine::Debug::LogWarning("FlockPickup '" + gameObject().name + "': no LevelController counts this bird");
}

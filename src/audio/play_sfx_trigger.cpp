/*
 * One flag, set by the player's first entry, both blocks later entries and tells OnDestroy whether
 * there is a sound to stop.
 */
#include "audio/play_sfx_trigger.h"

#include "audio/audio_man.h"
#include "platform/physics/collider.h"

void PlaySFXTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || triggered_) return;
    if (action == ActionType::Stop) {
        AudioMan::Stop(soundGroupName);
    } else {
        AudioMan::Play(soundGroupName, 1, std::nullopt);
    }
    triggered_ = true;
}

void PlaySFXTrigger::OnDestroy() {
    if (triggered_ && action == ActionType::Play) AudioMan::Stop(soundGroupName);
}

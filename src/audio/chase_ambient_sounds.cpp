/*
 * Sets wind and contrail loudness and pitch from the chase player's state. Each Update picks a
 * target volume and pitch, and Ease moves the source part of the way there. Awake must have found
 * the AudioSource on the same object first.
 */
#include "audio/chase_ambient_sounds.h"

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace {

// The player these layers listen to: live and flying, in a chase that is not yet won.
ChaserPlayer* ListenedPlayer() {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!player || !player->isActiveAndEnabled()) return nullptr;
    // Without a ChaseSequence the chase counts as not won, so the layers stay audible.
    if (ChaseSequence* chase = ChaseSequence::main.get().get(); chase && chase->winned) return nullptr;
    return player;
}

void Ease(engine::AudioSource& source, float volume, float pitch, float rate) {
    // The step is a share of the remaining gap: at rate 2, a 0.02 s frame closes 4% of it, so
    // changes start fast and end slowly. Scaled time is used, so a time scale of 0 freezes the
    // easing.
    const float t = engine::Time::deltaTime * rate;
    source.volume = engine::Mathf::Lerp(source.volume, volume, t);
    source.pitch = engine::Mathf::Lerp(source.pitch, pitch, t);
}

}  // namespace

void WindAmbientSound::Awake() { source_ = gameObject().GetComponent<engine::AudioSource>(); }

void WindAmbientSound::Update() {
    float volume = 0;
    float pitch = notDraftingPitch;
    // Pitch follows the player even when ListenedPlayer gives none, so it does not drop to the
    // resting value merely because the chase is won.
    if (ChaserPlayer* player = ChaserPlayer::main.get().get()) {
        pitch = (player->isDrafting ? draftingPitch : notDraftingPitch) + (player->isBoosting() ? speedPitchAdd : 0.f);
    }
    if (ChaserPlayer* player = ListenedPlayer()) {
        // With the defaults, drafting while boosting aims at 0.1 + 0.5 = 0.6.
        volume = (player->isDrafting ? draftingVol : nonDraftingVol) + (player->isBoosting() ? 0.5f : 0.f);
    }
    Ease(*source_, volume, pitch, smoothSpeed);
}

void ContrailAmbienceSound::Awake() { source_ = gameObject().GetComponent<engine::AudioSource>(); }

void ContrailAmbienceSound::Update() {
    float volume = 0;
    float pitch = minPitch;
    if (ChaserPlayer* player = ChaserPlayer::main.get().get()) pitch = player->isDrafting ? maxPitch : minPitch;
    if (ChaserPlayer* player = ListenedPlayer()) {
        volume = (player->isDrafting ? maxVolume : minVolume) + (player->speedBoostBurnTank > 0 ? 0.05f : 0.f);
    }
    Ease(*source_, volume, pitch, smoothSpeed);
}

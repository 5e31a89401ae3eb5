/*
 * Gives scene events parameterless calls that play a sound, and blends two sources by one number.
 */
#include "audio/audio_players.h"

#include <string>

#include "audio/audio_man.h"
#include "chase/chaser_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"

void PlayAudioMethod::PlaySound() {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!player) {
        engine::Debug::LogWarning("PlayAudioMethod on '" + gameObject().name + "': no chase player to follow; " +
                                  std::string(ToString(_audioEvent)) + " not played");
        return;
    }
    AudioMan::Play(_audioEvent, player->gameObject(), 1);
}

// Needs `_source` to be set; it is used without a test.
void AudioReaction::PlaySound() { _source->PlayOneShot(_clip); }

void AudioCrossfadeBlender::Update() {
    // A blend of 0.25 gives volumes 0.75 and 0.25; the clamp keeps both within 0 to 1.
    const float b = engine::Mathf::Clamp01(blend);
    source1->volume = 1 - b;
    source2->volume = b;
}

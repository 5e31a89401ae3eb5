#pragma once
// Small sound players that scene events and animations call, and a two-source blend.
#include "audio/audio_event.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Plays its event as a positioned sound that follows the chase player.
class PlayAudioMethod : public engine::Behaviour {
public:
    AudioEvent _audioEvent = AudioEvent::Bush_Rustle;
    // Logs a warning when there is no chase player to follow.
    void PlaySound();
};

// Plays its clip once on its source.
class AudioReaction : public engine::Behaviour {
public:
    engine::AudioClip* _clip = nullptr;
    engine::Ref<engine::AudioSource> _source;
    void PlaySound();
};

// Every frame: source1 at 1 − blend and source2 at blend (blend read clamped to 0..1).
class AudioCrossfadeBlender : public engine::Behaviour {
public:
    float blend = 0;
    engine::Ref<engine::AudioSource> source1;
    engine::Ref<engine::AudioSource> source2;
    void Update() override;
};

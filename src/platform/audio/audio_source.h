#pragma once
// AudioSource: plays clips from its object. The fields are read every frame, so changing `volume`
// or `pitch` while playing is heard at once.
//
// Positioned sources (spatialBlend 1) are heard from their transform and fade with distance
// (full up to minDistance, then by the rolloff, no further fall past maxDistance); 2-D ones
// (spatialBlend 0) sit at the listener, and values between mix the two. Stereo clips are not
// panned. The source plays into `outputAudioMixerGroup` (null: straight to the listener).
//
// Enabling the source with playOnAwake and a clip starts it; disabling or destroying it stops it.
// Giving a playing source another clip stops it (Play starts the new one).
#include <memory>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    AudioClip* clip = nullptr;
    float volume = 1;        // 0..1
    float pitch = 1;         // 0..3
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0;  // 0 = 2-D, 1 = positioned
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float rolloffFactor = 1;  // how fast the logarithmic rolloff falls (1: minDistance / distance)
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    AudioSource();
    ~AudioSource() override;

    // Plays `clip` from the start (restarting it if it was playing). A disabled source logs a
    // warning and stays silent.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever the source plays, with the source's settings and
    // volume × volumeScale; Stop ends it, a new clip does not.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    // The clip or a one-shot is playing (paused by Pause: false; held by the listener's pause: true).
    bool isPlaying() const;
    // Playback position in the clip, in seconds.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Engine-internal: copies the fields onto the voices (the audio system calls it every frame).
    void SyncVoices();

private:
    void Configure(Voice& voice, float volumeScale);
    void DropStaleClip() const;

    std::unique_ptr<Voice> voice_;
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

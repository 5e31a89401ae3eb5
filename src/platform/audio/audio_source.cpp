/*
 * Plays sound through one main voice for the clip and a growing pool of voices for one-shots. Play
 * and PlayOneShot configure a voice before starting it, and the audio system then calls SyncVoices
 * to copy the public fields over again, which is how later edits are heard. Enabling registers the
 * source for that call; disabling stops its voices and unregisters it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice.h"
#include "platform/core/log.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    voice_.reset();
    oneShots_.clear();
    if (World* world = World::currentOrNull())
        if (auto* system = world->FindService<AudioSystem>()) system->Remove(this);
}

void AudioSource::Configure(Voice& voice, float volumeScale) {
    // The source's volume is held to 0..1, but the scale has no upper limit: volume 0.5 with scale
    // 3 gives 1.5.
    voice.gain = std::clamp(volume, 0.f, 1.f) * std::max(0.f, volumeScale);
    voice.pitch = pitch;
    voice.mute = mute;
    voice.ignoreListenerPause = ignoreListenerPause;
    voice.group = outputAudioMixerGroup;
    voice.spatialBlend = spatialBlend;
    voice.minDistance = minDistance;
    voice.maxDistance = maxDistance;
    voice.rolloff = rolloffMode;
    voice.rolloffFactor = rolloffFactor;
    voice.follow = &transform();
}

void AudioSource::DropStaleClip() const {
    // The clip field is public, so a swap is noticed by comparing it with what the voice holds.
    // Clearing the field also stops the voice. The queries call this too, so they don't report on
    // the old clip before the next sync.
    if (voice_ && voice_->clip() && voice_->clip() != clip) voice_->Stop();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + gameObject().name + "\": cannot play while disabled or inactive");
        return;
    }
    // The voice is made on the first Play and reused after that.
    if (!voice_) voice_ = std::make_unique<Voice>(World::current().Service<AudioSystem>());
    Configure(*voice_, 1);
    voice_->loop = loop;
    voice_->Play(clip);
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    for (auto& shot : oneShots_) shot.voice->Stop();
}

void AudioSource::Pause() {
    if (voice_) voice_->Pause();
    for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
    if (voice_) voice_->UnPause();
    for (auto& shot : oneShots_) shot.voice->UnPause();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + gameObject().name + "\": cannot play while disabled or inactive");
        return;
    }
    // A paused voice does not count as idle, since reusing it would lose the sound that UnPause
    // should resume. Overlapping shots therefore each get a voice, and finished ones are reused.
    auto idle = std::find_if(oneShots_.begin(), oneShots_.end(),
                             [](const OneShot& s) { return !s.voice->isPlaying() && !s.voice->isPaused(); });
    if (idle == oneShots_.end()) {
        oneShots_.push_back({std::make_unique<Voice>(World::current().Service<AudioSystem>()), volumeScale});
        // push_back may have moved the vector's storage, so the iterator is taken afresh.
        idle = oneShots_.end() - 1;
    }
    // Kept with the voice because SyncVoices recomputes the gain each time and needs this shot's
    // scale.
    idle->volumeScale = volumeScale;
    Configure(*idle->voice, volumeScale);
    idle->voice->loop = false;
    idle->voice->Play(oneShot);
}

bool AudioSource::isPlaying() const {
    DropStaleClip();
    if (voice_ && voice_->isPlaying()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.voice->isPlaying(); });
}

float AudioSource::time() const {
    DropStaleClip();
    return voice_ ? voice_->time() : 0.f;
}

void AudioSource::SetTime(float seconds) {
    DropStaleClip();
    if (voice_) voice_->SetTime(seconds);
}

void AudioSource::OnEnable() {
    World::current().Service<AudioSystem>().Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stops the voices first, as an unregistered source gets no further SyncVoices calls.
    Stop();
    if (auto* system = World::current().FindService<AudioSystem>()) system->Remove(this);
}

void AudioSource::SyncVoices() {
    DropStaleClip();
    if (voice_) {
        Configure(*voice_, 1);
        voice_->loop = loop;
    }
    for (auto& shot : oneShots_) Configure(*shot.voice, shot.volumeScale);
}

}  // namespace engine

/*
 * Routes static sound and music calls to the current World's services, and volume settings to the
 * audio mixer. Sound effects need no manager instance, whereas PlayMusic looks one up in the
 * registry because the current track is remembered there. Playing may create the service it needs;
 * Stop just looks for an existing one. Awake prepares the child objects before Start detaches the
 * audio package.
 */
#include "audio/audio_man.h"

#include "framework/zorlan_singletons.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/playlists.h"
#include "platform/audio/sound_groups.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {

// Null when the registry or its manager is absent, so callers must check.
AudioMan* RegistryAudioMan() {
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    return registry ? registry->audioMan.get() : nullptr;
}

engine::SoundGroups& Groups() { return engine::World::current().Service<engine::SoundGroups>(); }

engine::GameObject* MakeChild(const engine::Prefab* prefab, engine::GameObject& parent) {
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab, &parent.transform());
}

}  // namespace

void AmbiencePlayerRef::Crossfade(const std::string& ambience) const {
    if (AmbiencePlayer* player = get()) {
        player->Crossfade(ambience);
    } else {
        engine::Debug::LogError("AudioMan has no ambience player; ambience '" + ambience + "' not played");
    }
}

MusicTrack* AudioMan::currentTrack() {
    AudioMan* man = RegistryAudioMan();
    return man ? man->currentMusicTrack_ : nullptr;
}

void AudioMan::Play(std::string_view audioEvent, float volumeMod, std::optional<float> pitch) {
    Groups().PlaySound(audioEvent, volumeMod, pitch);
}

void AudioMan::Play(AudioEvent audioEvent, float volumeMod, std::optional<float> pitch) {
    Play(ToString(audioEvent), volumeMod, pitch);
}

void AudioMan::Play(AudioEvent audioEvent, engine::GameObject& emitter, float volumeMod, std::optional<float> pitch) {
    Groups().PlaySound3DFollow(ToString(audioEvent), &emitter.transform(), volumeMod, pitch);
}

void AudioMan::Play(AudioEvent audioEvent, const engine::Vector3& position, float volumeMod, std::optional<float> pitch) {
    Groups().PlaySound3DAtPoint(ToString(audioEvent), position, volumeMod, pitch);
}

void AudioMan::Stop(std::string_view audioEvent) {
    // Triggers stop their sounds while they are destroyed, maybe as the World ends: never make
    // the service then.
    if (engine::World* world = engine::World::currentOrNull())
        if (auto* groups = world->FindService<engine::SoundGroups>()) groups->StopAllOfSound(audioEvent);
}

void AudioMan::Stop(AudioEvent audioEvent) { Stop(ToString(audioEvent)); }

// A null track leaves the current music as it is, whereas MusicTrack::None is an ordinary track
// and starts the playlist named "None".
void AudioMan::PlayMusic(MusicTrack* track) {
    if (!track) return;
    AudioMan* man = RegistryAudioMan();
    if (!man) {
        engine::Debug::LogWarning("AudioMan: no audio manager on the host; music '" + track->id + "' not played");
        return;
    }
    // Asking again for the current track ends here, so its playlist is not restarted. Comparing
    // pointers is enough because tracks cannot be copied.
    if (track == man->currentMusicTrack_) return;
    engine::Debug::Log("Changing Track: " + track->id);
    engine::World::current().Service<engine::Playlists>().StartPlaylist(kMusicController, track->id);
    man->currentMusicTrack_ = track;
}

// Keeps no record of the ambience, so a repeated call asks for the playlist to start again.
void AudioMan::PlayAmbience(const Ambience& ambience) {
    engine::World::current().Service<engine::Playlists>().StartPlaylist(kAmbienceController, ambience.id);
}

void AudioMan::SetSFXVolume(float volume) {
    if (audioMixer) audioMixer->SetFloat("SFXVolume", volume);
}

void AudioMan::SetMusicVolume(float volume) {
    if (!audioMixer) return;
    audioMixer->SetFloat("MusicVolume", volume);
    // Decibels add: with ambienceLevelDb at -6, a volume of -10 sets the ambience to -16.
    audioMixer->SetFloat("AmbienceVolume", ambienceLevelDb + volume);
}

void AudioMan::Awake() {
    sfxSoundGroup = MakeChild(sfxTemplate, gameObject());
    musicSoundGroup = MakeChild(musicTemplate, gameObject());
    // Searched after the two templates are instantiated, so a player inside them can be found too.
    ambiencePlayer = gameObject().GetComponentInChildren<AmbiencePlayer>();
}

void AudioMan::Start() {
    if (audioPackageRoot) audioPackageRoot->transform().SetParent(nullptr);
}

// Above a time scale of 0.2 the parameter is 1; at 0.2 or below, a full stop included, it is 0.
void AudioMan::Update() {
    // The mixer colours the sound in slow motion.
    if (audioMixer) audioMixer->SetFloat("TimeSlowPitch", engine::Time::timeScale > 0.2f ? 1.f : 0.f);
}

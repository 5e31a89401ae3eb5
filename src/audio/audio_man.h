#pragma once
// AudioMan: the game's sound front — sound effects by sound-group name, music by track, the mixer's
// volume and slow-motion parameters, and the ambience player below it. Lives on the persistent host.
//
// Sound groups are named after the AudioEvent values; music playlists after the track ids, played
// on the "MusicPlaylistController"; playlist ambiences on the "AmbiencePlaylistController".
#include <optional>
#include <string>
#include <string_view>

#include "audio/ambience_player.h"
#include "audio/audio_event.h"
#include "audio/music_track.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class AudioMixer;
struct Prefab;
}  // namespace engine

// The manager's handle on its ambience player; it also forwards Crossfade, so the manager's
// users can write audioMan->ambiencePlayer.Crossfade(name).
class AmbiencePlayerRef : public engine::Ref<AmbiencePlayer> {
public:
    using engine::Ref<AmbiencePlayer>::Ref;
    using engine::Ref<AmbiencePlayer>::operator=;
    // Logs an error when the manager has no ambience player.
    void Crossfade(const std::string& ambience) const;
};

class AudioMan : public engine::Behaviour {
public:
    static constexpr const char* kMusicController = "MusicPlaylistController";
    static constexpr const char* kAmbienceController = "AmbiencePlaylistController";

    const engine::Prefab* sfxTemplate = nullptr;
    const engine::Prefab* musicTemplate = nullptr;
    engine::Ref<engine::GameObject> sfxSoundGroup;
    engine::Ref<engine::GameObject> musicSoundGroup;
    engine::AudioMixer* audioMixer = nullptr;
    // The ambience group's own level in dB; the music volume is added to it, so the music slider
    // sets the ambience too.
    float ambienceLevelDb = 0;
    engine::Ref<engine::GameObject> audioPackageRoot;
    // The first AmbiencePlayer among the manager's active descendants, found when it wakes.
    AmbiencePlayerRef ambiencePlayer;

    // The track last started by PlayMusic; nullptr at start.
    MusicTrack* currentMusicTrack() const { return currentMusicTrack_; }
    // The registry's manager's current track; nullptr without one.
    static MusicTrack* currentTrack();

    // Plays the sound group once, not positioned; `pitch` replaces the group's random pitch.
    static void Play(std::string_view audioEvent, float volumeMod = 1, std::optional<float> pitch = std::nullopt);
    static void Play(AudioEvent audioEvent, float volumeMod = 1, std::optional<float> pitch = std::nullopt);
    // Plays once as a positioned sound following `emitter`.
    static void Play(AudioEvent audioEvent, engine::GameObject& emitter, float volumeMod = 1,
                     std::optional<float> pitch = std::nullopt);
    // Plays once as a positioned sound at `position`.
    static void Play(AudioEvent audioEvent, const engine::Vector3& position, float volumeMod = 1,
                     std::optional<float> pitch = std::nullopt);
    // Stops every playing instance of the sound group.
    static void Stop(std::string_view audioEvent);
    static void Stop(AudioEvent audioEvent);

    // Starts the track's playlist unless it is already the registry manager's current track.
    static void PlayMusic(MusicTrack* track);
    static void PlayAmbience(const Ambience& ambience);

    // Mixer volumes in decibels (-80 is silence, 0 unchanged).
    void SetSFXVolume(float volume);
    // The music and, under it by ambienceLevelDb, the ambiences.
    void SetMusicVolume(float volume);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    MusicTrack* currentMusicTrack_ = nullptr;
};

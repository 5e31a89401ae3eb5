// The audio area on the persistent host: the mixer, one sound group per AudioEvent, a playlist per
// music track and playlist ambience, the two playlist controllers, the four level ambiences, and
// the managers (AudioMan with its ambience player, HapticMan, VibrationDriver).
//
// Until the synthesised sounds arrive every entry holds a short generated tone, each at its own
// pitch, so every name plays something recognisable.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "audio/ambience_player.h"
#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "content/host.h"
#include "haptics/haptic_man.h"
#include "haptics/vibration_driver.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlists.h"
#include "platform/audio/sound_groups.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kMixerName = "ZorlanMixer";
constexpr const char* kSfxTemplate = "SFXSoundGroups";
constexpr const char* kMusicTemplate = "MusicSoundGroups";
constexpr const char* kLevelAmbiences[] = {"forest", "canyon", "jungle", "storm"};
// Placeholder tones need no more.
constexpr int kToneRate = 22050;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float Semitones(float hz, float steps) { return hz * std::pow(2.f, steps / 12.f); }

// Appends a sine note: a 10 ms attack, then an exponential decay that ends at silence.
void AppendNote(std::vector<float>& out, float hz, float seconds, float level) {
    const int frames = static_cast<int>(seconds * kToneRate);
    const float attack = 0.01f * kToneRate;
    for (int i = 0; i < frames; ++i) {
        const float rise = std::min(1.f, static_cast<float>(i) / attack);
        const float fall = std::exp(-4.f * static_cast<float>(i) / static_cast<float>(frames));
        const float end = static_cast<float>(frames - i) / static_cast<float>(frames);  // lands on 0
        out.push_back(level * rise * fall * end * std::sin(kTwoPi * hz * static_cast<float>(i) / kToneRate));
    }
}

engine::AudioClip* MakeClip(const std::string& name, const std::vector<float>& pcm) {
    return engine::AudioClip::Create(name, static_cast<int>(pcm.size()), 1, kToneRate, pcm);
}

engine::AudioClip* Blip(const std::string& name, float hz) {
    std::vector<float> pcm;
    AppendNote(pcm, hz, 0.3f, 0.5f);
    return MakeClip(name, pcm);
}

// A few seconds of arpeggio that loops without a click (every note ends at silence); chase
// tracks run at twice the pace.
engine::AudioClip* MusicLoop(const std::string& name, float rootHz, bool fast) {
    static constexpr float kSteps[] = {0, 4, 7, 12, 7, 4, 0, -5};
    const int repeats = fast ? 2 : 1;
    const float noteSeconds = fast ? 0.25f : 0.5f;
    std::vector<float> pcm;
    for (int r = 0; r < repeats; ++r)
        for (float step : kSteps) AppendNote(pcm, Semitones(rootHz, step), noteSeconds, 0.35f);
    return MakeClip(name, pcm);
}

// A soft swelling hum of whole cycles, so it loops seamlessly.
engine::AudioClip* AmbienceLoop(const std::string& name, float hz) {
    constexpr float kSeconds = 3;
    const float cycles = std::round(hz * kSeconds);
    const int frames = static_cast<int>(kSeconds * kToneRate);
    std::vector<float> pcm(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(frames);
        const float swell = 0.6f + 0.4f * std::sin(kTwoPi * phase);
        pcm[static_cast<size_t>(i)] = 0.25f * swell * std::sin(kTwoPi * cycles * phase);
    }
    return MakeClip(name, pcm);
}

std::string AmbienceClipName(const std::string& ambience) { return "Ambience_" + ambience; }

void RegisterSoundGroups(engine::AudioMixer& mixer) {
    auto& groups = engine::World::current().Service<engine::SoundGroups>();
    for (int i = 0; i < kAudioEventCount; ++i) {
        const auto event = static_cast<AudioEvent>(i);
        const std::string name(ToString(event));
        engine::SoundGroupSettings settings;
        settings.group = mixer.FindGroup("SFX");
        if (event == AudioEvent::Rain) {
            // Rain runs until the storm stops it.
            settings.variations = {AmbienceLoop("SFX_" + name, 330)};
            settings.loop = true;
        } else {
            settings.variations = {Blip("SFX_" + name, Semitones(262, static_cast<float>(i)))};
        }
        // A click heard over the pause menu.
        settings.ignoreListenerPause = event == AudioEvent::UI_Button_Click;
        groups.Register(name, std::move(settings));
    }
}

void RegisterPlaylists(engine::AudioMixer& mixer) {
    auto& playlists = engine::World::current().Service<engine::Playlists>();
    playlists.AddController(AudioMan::kMusicController, mixer.FindGroup("Music"));
    playlists.AddController(AudioMan::kAmbienceController, mixer.FindGroup("Ambience"));

    float root = 196;
    for (MusicTrack* track : MusicTrack::all()) {
        if (track == &MusicTrack::None) {
            playlists.RegisterPlaylist(track->id, {});  // silence
            continue;
        }
        const bool chase = track->id.starts_with("Chase");
        playlists.RegisterPlaylist(track->id, {MusicLoop("Music_" + track->id, root, chase)});
        root = Semitones(root, 2);
    }
    playlists.RegisterPlaylist(Ambience::WhiteNoise.id, {AmbienceLoop("Ambience_" + Ambience::WhiteNoise.id, 440)});
    playlists.RegisterPlaylist(Ambience::Rain.id, {AmbienceLoop("Ambience_" + Ambience::Rain.id, 350)});
}

engine::AudioSource* AddAmbienceSource(engine::GameObject& go, engine::AudioMixer* mixer) {
    auto* source = go.AddComponent<engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    source->volume = 0;
    if (mixer) source->outputAudioMixerGroup = mixer->FindGroup("Ambience");
    return source;
}

}  // namespace

void RegisterAudioContent() {
    auto& assets = engine::World::current().assets();
    engine::AudioMixer* mixer = engine::AudioMixer::CreateStandard(kMixerName);
    RegisterSoundGroups(*mixer);
    RegisterPlaylists(*mixer);
    float hz = 110;
    for (const char* ambience : kLevelAmbiences) {
        AmbienceLoop(AmbienceClipName(ambience), hz);
        hz = Semitones(hz, 3);
    }
    // The groups live in the sound service; these templates make the objects that stand for them.
    assets.Add(std::make_unique<engine::Prefab>(kSfxTemplate, [](engine::GameObject& root) { root.name = kSfxTemplate; }));
    assets.Add(std::make_unique<engine::Prefab>(kMusicTemplate, [](engine::GameObject& root) { root.name = kMusicTemplate; }));
}

void AddAudioManagers(engine::GameObject& hostRoot) {
    auto& assets = engine::World::current().assets();
    auto* mixer = assets.Find<engine::AudioMixer>(kMixerName);

    auto* audio = engine::GameObject::Create("AudioMan", &hostRoot.transform());
    auto* man = audio->AddComponent<AudioMan>();
    man->sfxTemplate = assets.Find<engine::Prefab>(kSfxTemplate);
    man->musicTemplate = assets.Find<engine::Prefab>(kMusicTemplate);
    man->audioMixer = mixer;

    auto* ambience = engine::GameObject::Create("AmbiencePlayer", &audio->transform());
    auto* player = ambience->AddComponent<AmbiencePlayer>();
    player->forestAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("forest"));
    player->canyonAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("canyon"));
    player->jungleAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("jungle"));
    player->stormAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("storm"));
    player->source1 = AddAmbienceSource(*ambience, mixer);
    player->source2 = AddAmbienceSource(*ambience, mixer);

    // Becomes a root of its own once the manager starts.
    man->audioPackageRoot = engine::GameObject::Create("AudioPackage", &hostRoot.transform());

    auto* haptics = engine::GameObject::Create("Haptics", &hostRoot.transform());
    haptics->AddComponent<HapticMan>();
    haptics->AddComponent<VibrationDriver>();
}

}  // namespace content

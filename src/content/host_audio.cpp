// The audio area on the persistent host: the mixer, one sound group per AudioEvent, a playlist per
// music track and playlist ambience, the two playlist controllers, the four level ambiences, and
// the managers (AudioMan with its ambience player and the listener, HapticMan, VibrationDriver).
//
// Every sound is synthesised (content/sound) and cached for the process (host_audio_cache.h). A
// music track or ambience that is not made yet stands in as a short silent loop of its own, which
// the World's AudioLoopSwap replaces once the real loop is there.
#include "content/host_audio.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audio/ambience_player.h"
#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "audio/music_track.h"
#include "content/host.h"
#include "content/host_audio_cache.h"
#include "content/sound/sound.h"
#include "haptics/haptic_man.h"
#include "haptics/vibration_driver.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlists.h"
#include "platform/audio/sound_groups.h"
#include "platform/camera/camera.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kMixerName = "ZorlanMixer";
constexpr const char* kSfxTemplate = "SFXSoundGroups";
constexpr const char* kMusicTemplate = "MusicSoundGroups";
// The order the loops are wanted in a game from the title on: the level select sits in the forest.
constexpr const char* kLoopOrder[] = {"Menu",   "forest", "Track1", "Chase1", "canyon", "Track2",
                                      "Chase2", "jungle", "Track3", "Chase3", "storm"};
using Loop = SoundCache::Loop;

std::string MusicClipName(const std::string& track) { return "Music_" + track; }
std::string AmbienceClipName(const std::string& ambience) { return "Ambience_" + ambience; }

bool IsAmbience(std::string_view name) {
    const auto names = sound::AmbienceNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The ambience playlists play level ambiences' loops: wind alone, and the storm's rain.
std::string_view AmbienceOfPlaylist(const std::string& playlist) {
    if (playlist == Ambience::WhiteNoise.id) return "canyon";
    if (playlist == Ambience::Rain.id) return "storm";
    return {};
}

// Cues for the player rather than sounds of the world: heard at full level and centred wherever
// the object that plays them is (a menu button, a panel), however far from the camera. Their
// clips are stereo, which is never panned.
bool IsCue(AudioEvent e) {
    switch (e) {
        case AudioEvent::UI_Button_Click:
        case AudioEvent::LevelSelect_Focus:
        case AudioEvent::LevelSelect_UnFocus:
        case AudioEvent::LevelSelect_Play:
        case AudioEvent::FartCloud_Success:
        case AudioEvent::TrickCloud_Success:
        case AudioEvent::Boss_Stinger:
        case AudioEvent::Win_Stinger:
        case AudioEvent::Victory_Stinger:
        case AudioEvent::Failure_Stinger: return true;
        default: return false;
    }
}
// Sounds of the world stay at full level up to the chase camera's distance behind the bird.
constexpr float kWorldSoundFullLevelDistance = 5;
constexpr float kCueFullLevelDistance = 1e6f;

engine::AudioClip* MakeClip(const std::string& name, int channels, int rate, const std::vector<float>& pcm) {
    return engine::AudioClip::Create(name, static_cast<int>(pcm.size()) / channels, channels, rate, pcm);
}

// A clip on the cache's own samples: one copy of each sound in the process, however many Worlds
// and clips play it.
engine::AudioClip* MakeClip(const std::string& name, int channels, int rate, const SoundCache::Pcm& pcm) {
    return engine::AudioClip::Create(name, static_cast<int>(pcm->size()) / channels, channels, rate, pcm);
}

std::vector<float> BothSides(const std::vector<float>& mono) {
    std::vector<float> stereo(2 * mono.size());
    for (size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

// A quarter second of silence: loops like the real thing until it arrives.
engine::AudioClip* SilentStandIn(const std::string& name) {
    constexpr int kRate = 8000;
    return MakeClip(name, 1, kRate, std::vector<float>(kRate / 4, 0.f));
}

void RegisterSoundGroups(engine::AudioMixer& mixer, const SoundCache::EventBank* bank);

// Replaces the stand-ins of music tracks and ambiences by their loops as they are made (see
// AudioSynthesis), and the sound effects' stand-ins once they are made, before the playlists step
// and the mix of the frame.
class AudioLoopSwap : public engine::WorldService {
public:
    static constexpr int kHookOrder = engine::Playlists::kHookOrder - 10;

    struct Pending {
        Loop kind;
        std::string name;                 // the track id or ambience name
        engine::AudioClip* standIn;
        std::vector<std::string> playlists;  // playing the loop
        bool hurried = false;             // asked for urgently
    };

    // A music loop in the playlists.
    struct Live {
        std::string name;  // the track id
        engine::AudioClip* clip;
        std::vector<std::string> playlists;
    };

    AudioSynthesis mode = AudioSynthesis::Deterministic;
    engine::Ref<AmbiencePlayer> ambiencePlayer;
    // Set while the sound groups play stand-ins: the mixer they play into.
    engine::AudioMixer* eventsMixer = nullptr;
    std::vector<Pending> pending;
    std::vector<Live> live;

    AudioLoopSwap() : playlists_(engine::World::current().Service<engine::Playlists>()) {
        hook_ = engine::World::current().AddHook(engine::World::Phase::EndOfFrame, [this] { Step(); }, kHookOrder);
    }
    ~AudioLoopSwap() override {
        if (engine::World* world = engine::World::currentOrNull()) world->RemoveHook(hook_);
    }

    void Step() {
        SoundCache& cache = SoundCache::Instance();
        if (eventsMixer) {
            if (auto bank = cache.TryEvents()) {
                RegisterSoundGroups(*eventsMixer, bank.get());
                eventsMixer = nullptr;
            }
        }
        // Deterministic mode makes a track in the frame it starts, so a track nobody hears is let go
        // and made again when it comes back: the music of regions left behind does not pile up.
        // Background mode makes the loops ahead of need and keeps them, so music never starts late.
        if (mode == AudioSynthesis::Deterministic)
            std::erase_if(live, [&](const Live& l) {
                if (Heard(l)) return false;
                Evict(l);
                return true;
            });
        std::erase_if(pending, [&](Pending& p) {
            SoundCache::Pcm pcm = cache.TryGet(p.kind, p.name);
            if (!pcm && Wanted(p)) {
                if (mode == AudioSynthesis::Deterministic) {
                    pcm = cache.Wait(p.kind, p.name);
                } else if (!p.hurried) {
                    cache.Request(p.kind, p.name, true);
                    p.hurried = true;
                }
            }
            if (!pcm || pcm->empty()) return false;
            Swap(p, pcm);
            return true;
        });
    }

    // The silent stand-in of the loop whose clip is `clipName`: one per loop, however often the
    // loop is let go and made again.
    engine::AudioClip* StandIn(const std::string& clipName) {
        engine::AudioClip*& standIn = standIns_[clipName];
        if (!standIn) standIn = SilentStandIn(clipName);
        return standIn;
    }

    // The loop `clip` plays is now in the playlists (music is watched so it can be let go).
    void Track(Loop kind, const std::string& name, engine::AudioClip* clip, const std::vector<std::string>& playlists) {
        if (kind == Loop::Music && clip) live.push_back({name, clip, playlists});
    }

private:
    bool Heard(const Live& l) const {
        for (const std::string& playlist : l.playlists)
            if (playlists_.Heard(playlist)) return true;
        return false;
    }

    // Puts a silent stand-in back in the loop's playlists and lets go of the loop's samples, here
    // and in the cache; the stand-in waits for the loop like the first one did.
    void Evict(const Live& l) {
        engine::AudioClip* standIn = StandIn(MusicClipName(l.name));
        for (const std::string& playlist : l.playlists) playlists_.ReplaceClips(playlist, {standIn});
        l.clip->Unload();
        SoundCache::Instance().Drop(Loop::Music, l.name);
        pending.push_back({Loop::Music, l.name, standIn, l.playlists});
    }

    // Heard now: started on a playlist controller, or carried by an ambience source.
    bool Wanted(const Pending& p) const {
        for (const std::string& playlist : p.playlists)
            for (const char* controller : {AudioMan::kMusicController, AudioMan::kAmbienceController})
                if (playlists_.CurrentPlaylist(controller) == playlist) return true;
        if (AmbiencePlayer* player = ambiencePlayer.get()) {
            for (const auto& source : {player->source1, player->source2})
                if (source && source->clip == p.standIn) return true;
        }
        return false;
    }

    void Swap(const Pending& p, const SoundCache::Pcm& pcm) {
        const bool music = p.kind == Loop::Music;
        engine::AudioClip* clip =
            MakeClip(music ? MusicClipName(p.name) : AmbienceClipName(p.name), 2, kLoopSoundRate, pcm);
        if (!clip) return;
        for (const std::string& playlist : p.playlists) playlists_.ReplaceClips(playlist, {clip});
        Track(p.kind, p.name, clip, p.playlists);
        for (AmbiencePlayer* player : engine::FindObjectsOfType<AmbiencePlayer>(true)) {
            for (engine::AudioClip** field : {&player->forestAmbience, &player->canyonAmbience,
                                              &player->jungleAmbience, &player->stormAmbience})
                if (*field == p.standIn) *field = clip;
            for (auto* track : {&player->currentTrack, &player->targetTrack, &player->queuedTrack})
                if (*track && (*track)->clip == p.standIn) (*track)->clip = clip;
        }
        // A source looping the stand-in starts over on the loop, at the volume it has.
        for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
            if (source->clip != p.standIn) continue;
            const bool playing = source->isPlaying();
            source->clip = clip;
            if (playing) source->Play();
        }
    }

    engine::Playlists& playlists_;
    engine::World::HookId hook_ = 0;
    std::map<std::string, engine::AudioClip*> standIns_;
};

// Keeps the host's listener where the main camera is, after the cameras moved and before the mix.
class ListenerOnMainCamera : public engine::WorldService {
public:
    static constexpr int kHookOrder = engine::AudioSystem::kMixHookOrder - 100;

    engine::Ref<engine::Transform> listener;

    ListenerOnMainCamera() {
        hook_ = engine::World::current().AddHook(engine::World::Phase::EndOfFrame, [this] { Follow(); }, kHookOrder);
    }
    ~ListenerOnMainCamera() override {
        if (engine::World* world = engine::World::currentOrNull()) world->RemoveHook(hook_);
    }

private:
    void Follow() {
        engine::Transform* ears = listener.get();
        engine::Camera* camera = engine::Camera::main();
        if (!ears || !camera) return;
        ears->SetPosition(camera->transform().position());
        ears->SetRotation(camera->transform().rotation());
    }

    engine::World::HookId hook_ = 0;
};

// The loop for `name` now (made already, or waited for when `wait`), else a silent stand-in that
// the swap replaces when the loop is made (unless synthesis is off).
engine::AudioClip* LoopClip(AudioLoopSwap& swap, Loop kind, const std::string& name,
                            std::vector<std::string> playlists, bool wait) {
    const std::string clipName = kind == Loop::Music ? MusicClipName(name) : AmbienceClipName(name);
    if (swap.mode != AudioSynthesis::Off) {
        SoundCache& cache = SoundCache::Instance();
        SoundCache::Pcm pcm = wait ? cache.Wait(kind, name) : cache.TryGet(kind, name);
        if (pcm && !pcm->empty()) {
            engine::AudioClip* clip = MakeClip(clipName, 2, kLoopSoundRate, pcm);
            swap.Track(kind, name, clip, playlists);
            return clip;
        }
    }
    engine::AudioClip* standIn = swap.StandIn(clipName);
    if (swap.mode != AudioSynthesis::Off) swap.pending.push_back({kind, name, standIn, std::move(playlists)});
    return standIn;
}

// Every AudioEvent's group with its sounds from `bank`; without a bank (not made yet) each
// variation is a silent stand-in, and registering again with the bank replaces them. A looping
// group that was playing its stand-in starts again on its sound.
void RegisterSoundGroups(engine::AudioMixer& mixer, const SoundCache::EventBank* bank) {
    auto& groups = engine::World::current().Service<engine::SoundGroups>();
    for (int i = 0; i < kAudioEventCount; ++i) {
        const auto event = static_cast<AudioEvent>(i);
        const std::string name(ToString(event));
        engine::SoundGroupSettings settings;
        settings.group = mixer.FindGroup("SFX");
        const sound::EventInfo* info = sound::FindEvent(name);
        const bool restart = bank && info && info->loop && groups.IsPlaying(name);
        auto sounds = bank ? bank->find(name) : SoundCache::EventBank::const_iterator{};
        if (info && !bank) {
            for (int v = 0; v < info->variations; ++v)
                settings.variations.push_back(SilentStandIn("SFX_" + name + "_" + std::to_string(v)));
            settings.pitch = {info->pitchMin, info->pitchMax};
            settings.loop = info->loop;
            if (info->loop) settings.voices = 1;
        } else if (info && sounds != bank->end()) {
            for (size_t v = 0; v < sounds->second.size(); ++v) {
                const std::string clip = "SFX_" + name + "_" + std::to_string(v);
                const SoundCache::Pcm& mono = sounds->second[v];
                settings.variations.push_back(IsCue(event) ? MakeClip(clip, 2, kEventSoundRate, BothSides(*mono))
                                                           : MakeClip(clip, 1, kEventSoundRate, mono));
            }
            settings.pitch = {info->pitchMin, info->pitchMax};
            // Sounds whose pitch varies vary in level too; musical cues keep theirs.
            if (info->pitchMin < info->pitchMax) settings.volume = {0.85f, 1};
            settings.loop = info->loop;
            if (info->loop) settings.voices = 1;  // one rain at a time
        } else {
            // "NULL": the event that sounds like nothing.
            settings.variations = {SilentStandIn("SFX_" + name)};
        }
        settings.minDistance = IsCue(event) ? kCueFullLevelDistance : kWorldSoundFullLevelDistance;
        // A click heard over the pause menu.
        settings.ignoreListenerPause = event == AudioEvent::UI_Button_Click;
        groups.Register(name, std::move(settings));
        if (restart) groups.PlaySound(name);
    }
}

// The mix: the music under the sound effects, the ambience under the music, with room left for
// all three at once. The loops peak at 0.85 (music) and 0.7 (ambiences), the effects at up to 0.9.
constexpr float kMusicLevel = 0.6f;         // -4.4 dB, on the music controller
constexpr float kAmbienceGroupDb = -8;      // the ambience group, level ambiences and playlists alike

void RegisterPlaylists(engine::AudioMixer& mixer, AudioLoopSwap& swap) {
    auto& playlists = engine::World::current().Service<engine::Playlists>();
    playlists.AddController(AudioMan::kMusicController, mixer.FindGroup("Music"), kMusicLevel);
    playlists.AddController(AudioMan::kAmbienceController, mixer.FindGroup("Ambience"));
    mixer.SetFloat("AmbienceVolume", kAmbienceGroupDb);

    for (MusicTrack* track : MusicTrack::all()) {
        if (track == &MusicTrack::None) {
            playlists.RegisterPlaylist(track->id, {});  // silence
            continue;
        }
        playlists.RegisterPlaylist(track->id, {LoopClip(swap, Loop::Music, track->id, {track->id}, false)});
    }
    // The level ambiences; the ambience playlists share their loops.
    const bool wait = swap.mode == AudioSynthesis::Deterministic;
    for (std::string_view ambience : sound::AmbienceNames()) {
        std::vector<std::string> sharing;
        for (const Ambience* a : {&Ambience::WhiteNoise, &Ambience::Rain})
            if (AmbienceOfPlaylist(a->id) == ambience) sharing.push_back(a->id);
        engine::AudioClip* clip = LoopClip(swap, Loop::Ambience, std::string(ambience), sharing, wait);
        for (const std::string& playlist : sharing) playlists.RegisterPlaylist(playlist, {clip});
    }
}

// Asks for what this World will want made before the sound effects are made: the title music,
// and in Deterministic mode the ambiences, which registration waits for.
void RequestFirstLoops(AudioSynthesis mode) {
    if (mode == AudioSynthesis::Off) return;
    SoundCache& cache = SoundCache::Instance();
    cache.Request(Loop::Music, "Menu", true);
    if (mode == AudioSynthesis::Deterministic)
        for (std::string_view ambience : sound::AmbienceNames()) cache.Request(Loop::Ambience, ambience);
}

// Background mode asks for every other loop, in the order a game wants them; Deterministic mode
// makes the other tracks when they start.
void RequestLaterLoops(AudioSynthesis mode) {
    if (mode != AudioSynthesis::Background) return;
    for (const char* name : kLoopOrder)
        SoundCache::Instance().Request(IsAmbience(name) ? Loop::Ambience : Loop::Music, name);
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

void SetAudioSynthesis(AudioSynthesis mode) { engine::World::current().Service<AudioLoopSwap>().mode = mode; }

AudioGenerations CountAudioGenerations() { return SoundCache::Instance().generations(); }

int PendingAudioLoops() {
    auto* swap = engine::World::current().FindService<AudioLoopSwap>();
    return swap ? static_cast<int>(swap->pending.size()) + (swap->eventsMixer ? 1 : 0) : 0;
}

void ForgetSynthesisedAudio() { SoundCache::Instance().Forget(); }

void RegisterAudioContent() {
    auto& assets = engine::World::current().assets();
    auto& swap = engine::World::current().Service<AudioLoopSwap>();
    engine::AudioMixer* mixer = engine::AudioMixer::CreateStandard(kMixerName);
    // The title music is made while the sound effects are. A window's run does not wait for the
    // sound effects either: the first frames need none, so the groups play silence until they are
    // made on a worker.
    RequestFirstLoops(swap.mode);
    SoundCache& cache = SoundCache::Instance();
    const auto bank = swap.mode == AudioSynthesis::Background ? cache.TryEvents(true) : cache.Events();
    RegisterSoundGroups(*mixer, bank.get());
    if (!bank) swap.eventsMixer = mixer;
    RequestLaterLoops(swap.mode);
    RegisterPlaylists(*mixer, swap);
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
    man->ambienceLevelDb = kAmbienceGroupDb;

    auto* ambience = engine::GameObject::Create("AmbiencePlayer", &audio->transform());
    auto* player = ambience->AddComponent<AmbiencePlayer>();
    // The latest clip of each name: the loop once it replaced its stand-in.
    player->forestAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("forest"));
    player->canyonAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("canyon"));
    player->jungleAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("jungle"));
    player->stormAmbience = assets.Find<engine::AudioClip>(AmbienceClipName("storm"));
    player->source1 = AddAmbienceSource(*ambience, mixer);
    player->source2 = AddAmbienceSource(*ambience, mixer);
    engine::World::current().Service<AudioLoopSwap>().ambiencePlayer = player;

    // The ears of the game: at the main camera of whatever scene is on.
    auto* ears = engine::GameObject::Create("AudioListener", &audio->transform());
    ears->AddComponent<engine::AudioListener>();
    engine::World::current().Service<ListenerOnMainCamera>().listener = &ears->transform();

    // Becomes a root of its own once the manager starts.
    man->audioPackageRoot = engine::GameObject::Create("AudioPackage", &hostRoot.transform());

    auto* haptics = engine::GameObject::Create("Haptics", &hostRoot.transform());
    haptics->AddComponent<HapticMan>();
    haptics->AddComponent<VibrationDriver>();
}

}  // namespace content

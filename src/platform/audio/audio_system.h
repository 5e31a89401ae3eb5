#pragma once
// AudioSystem: the World's audio service — the OpenAL context, the pool of AL sources, the clips'
// AL buffers, and the mix of every playing voice.
//
// At the end of every frame (a World::Phase::EndOfFrame hook, after the other audio services'
// hooks) it takes the listener's pose, applies every voice's settings and mixes
// round(unscaledDeltaTime × sampleRate) stereo frames (carrying the rounding remainder), so audio
// follows real time whatever the time scale. In loopback mode the mix is kept in memory: tests read
// it with TakeOutput(), --audio-dump writes it with WriteWav().
//
// The output opens on first use with the configured mode; if it cannot, one warning is logged and
// everything keeps working without sound (voices still keep time and finish).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_buffer.h"
#include "platform/audio/audio_config.h"
#include "platform/audio/voice.h"
#include "platform/core/world.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

class AudioSystem : public WorldService {
public:
    // Hook order in Phase::EndOfFrame; audio services that steer voices hook in before it.
    static constexpr int kMixHookOrder = 1000;
    static constexpr int kChannels = AudioBackend::kChannels;

    AudioSystem();
    ~AudioSystem() override;

    // Chooses the output. Only before the output opens (the first sound, frame or query); later
    // calls log a warning and change nothing.
    void Configure(const AudioConfig& config);
    const AudioConfig& config() const { return config_; }
    // False when running without sound.
    bool audible();
    int sampleRate();

    // The kept output: the mix since the last TakeOutput/ClearOutput (at most keepSeconds of it).
    AudioBuffer TakeOutput();
    AudioBuffer PeekOutput() const;
    void ClearOutput() { output_.clear(); }
    // Writes the kept output as a 16-bit WAV file; a failure is logged with the file and reason.
    bool WriteWav(const std::filesystem::path& file) const;
    // Frames mixed since the World started.
    int64_t framesRendered() const { return framesRendered_; }

    // The end-of-frame step for `seconds` of unscaled time.
    void Update(double seconds);
    // Applies settings and mixes `frames` frames now.
    void Render(int frames);

    // The pose the voices are heard from: the most recently enabled AudioListener, else the origin.
    ListenerPose listenerPose() const;

    // Engine-internal. The lists below hold raw pointers: voices, sources and listeners remove
    // themselves in their destructor (sources and listeners also on OnDisable), so none dangles.
    unsigned int AcquireSource();
    void ReleaseSource(unsigned int source);
    unsigned int BufferFor(const AudioClip& clip);
    uint64_t NextStartSerial() { return ++startSerial_; }
    void Add(Voice* voice) { voices_.push_back(voice); }
    void Remove(Voice* voice);
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Add(AudioListener* listener);
    void Remove(AudioListener* listener);

private:
    void EnsureOpen();
    void SyncAll();
    void Mix(int frames);

    AudioConfig config_;
    std::unique_ptr<AudioBackend> backend_;  // the destructor deletes every AL object before it closes
    uint64_t serial_;
    World::HookId hook_ = 0;
    double frameRemainder_ = 0;
    int64_t framesRendered_ = 0;
    std::vector<float> output_;
    std::vector<float> scratch_;

    std::vector<unsigned int> freeSources_;
    std::vector<unsigned int> allSources_;
    std::vector<unsigned int> buffers_;
    bool warnedNoSources_ = false;
    uint64_t startSerial_ = 0;

    std::vector<Voice*> voices_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine

#pragma once
// AudioSystem: the World's audio service — the OpenAL context, the pool of AL sources, the clips'
// AL buffers, and the mix of every playing voice.
//
// At the end of every frame (a World::Phase::EndOfFrame hook, after the other audio services'
// hooks) it takes the listener's pose, applies every voice's settings and mixes
// round(unscaledDeltaTime × sampleRate) stereo frames (carrying the rounding remainder), so audio
// follows real time whatever the time scale. On the loopback output the mix is kept in memory:
// tests read it with TakeOutput(), WriteWav() saves what is kept and StartDump() streams all of it
// to a WAV file. On a sound device the device mixes by itself and nothing is kept.
//
// The output opens on first use with the configured mode. A sound device that cannot be opened, or
// that is lost mid-run, is replaced by the loopback with one warning, every sound carrying on where
// it was. If even the loopback cannot open, one warning is logged and everything keeps working
// without sound (voices still keep time and finish).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_buffer.h"
#include "platform/audio/audio_config.h"
#include "platform/audio/low_pass.h"
#include "platform/audio/voice.h"
#include "platform/audio/wav_file.h"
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
    // Opens the output on a backend of the caller's (a test's or a tool's) instead of the
    // configured one. Only before the output opens, like Configure.
    void Open(std::unique_ptr<AudioBackend> backend);
    // False when running without sound.
    bool audible();
    // True while a sound device plays the mix (false on the loopback or without sound).
    bool onDevice();
    int sampleRate();
    // The slow-motion low-pass is heard (OpenAL has EFX); without it colours change pitch only.
    bool canFilter();

    // The kept output: the mix since the last TakeOutput/ClearOutput (at most keepSeconds of it).
    AudioBuffer TakeOutput();
    AudioBuffer PeekOutput() const;
    void ClearOutput() { output_.clear(); }
    // Writes the kept output as a 16-bit WAV file; a failure is logged with the file and reason.
    bool WriteWav(const std::filesystem::path& file) const;
    // Streams everything mixed from now on into a 16-bit stereo WAV file until StopDump (or the
    // World's end), however long the run. Replaces an earlier dump. Needs the mix in memory: on a
    // sound device it logs a warning and returns false; a file that cannot be written is logged
    // with the reason.
    bool StartDump(const std::filesystem::path& file);
    void StopDump();
    bool dumping() const { return dump_.isOpen(); }
    // Frames mixed since the World started.
    int64_t framesRendered() const { return framesRendered_; }

    // Fades AudioListener::volume linearly to `target` over `seconds` of unscaled time (so it runs
    // while the game is paused); a new fade replaces the old one, a direct write of the volume
    // cancels it.
    void FadeListenerVolume(float target, float seconds);
    bool fadingListenerVolume() const { return fade_.active; }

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
    // Deletes the AL buffers of clips that are on no voice's AL source (stopped, or parked in
    // silence): long clips (music, ambiences) at once, short ones once unused for
    // kIdleBufferSeconds, so the mixer keeps a copy only of what sounds now or lately; a clip
    // played again gets a new buffer. Runs at the end of every frame in which a source was given
    // back, and every second.
    void ReleaseIdleBuffers();
    static constexpr double kIdleBufferSeconds = 2;
    // Bytes of samples the output holds in its buffers now (16-bit, whatever the clips hold).
    size_t bufferedBytes() const;
    LowPass& lowPass() { return lowPass_; }
    uint64_t NextStartSerial() { return ++startSerial_; }
    void Add(Voice* voice) { voices_.push_back(voice); }
    void Remove(Voice* voice);
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Add(AudioListener* listener);
    void Remove(AudioListener* listener);

private:
    void EnsureOpen();
    void Adopt(std::unique_ptr<AudioBackend> backend);
    void DeleteAlObjects();
    void CheckOutputLost();
    void StepFade(double seconds);
    void SyncAll();
    void Mix(int frames);

    struct VolumeFade {
        bool active = false;
        float target = 1;
        float rate = 0;       // volume per second
        float expected = 1;   // the volume the fade last wrote
    };

    AudioConfig config_;
    std::unique_ptr<AudioBackend> backend_;  // every AL object is deleted before it closes
    LowPass lowPass_;
    uint64_t serial_;  // tells clips' AL buffers of this output from those of an earlier one
    World::HookId hook_ = 0;
    double frameRemainder_ = 0;
    int64_t framesRendered_ = 0;
    std::vector<float> output_;
    std::vector<float> scratch_;
    WavWriter dump_;
    VolumeFade fade_;

    std::vector<unsigned int> freeSources_;
    std::vector<unsigned int> allSources_;
    struct ClipBuffer {
        unsigned int id;
        const AudioClip* clip;
        size_t bytes;  // as loaded: the clip may have let go of its samples since
    };
    std::vector<ClipBuffer> buffers_;
    bool sourcesReleased_ = false;
    double clock_ = 0;  // seconds of Update
    double lastSweep_ = 0;
    bool warnedNoSources_ = false;
    uint64_t startSerial_ = 0;

    std::vector<Voice*> voices_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine

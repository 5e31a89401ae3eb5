/*
 * Runs sound once per frame: it steps the listener's fade, pushes the state of sources, voices and
 * listener into OpenAL, then renders samples into memory or leaves the mixing to the device.
 * EnsureOpen makes the backend lazily, so Configure and Open must come before the first query or
 * sound. Update leads to Render, which syncs, mixes and only then advances the voices. Voices
 * borrow AL sources from a pool and share one AL buffer per clip, made on demand. A serial on the
 * clip marks which output its buffer belongs to.
 */
#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav_file.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// OpenAL Soft's default limit; asking for more only fails.
constexpr size_t kMaxSources = 256;
// Counts up across AudioSystem instances, so the old buffer id of a clip that outlives one system
// is not taken for one of the next. The first serial is 1, which leaves 0 to mean no buffer.
std::atomic<uint64_t> gSerials{0};

}  // namespace

AudioSystem::AudioSystem() : serial_(++gSerials) {
    hook_ = World::current().AddHook(World::Phase::EndOfFrame, [this] { Update(Time::unscaledDeltaTime); },
                                     kMixHookOrder);
}

AudioSystem::~AudioSystem() {
    if (World* world = World::currentOrNull()) world->RemoveHook(hook_);
    StopDump();
    DeleteAlObjects();
}

// OpenAL will not delete a buffer that a source still holds, so sources are stopped, detached and
// deleted first. Clips are not told: their stored ids go stale, and only a new serial keeps
// BufferFor from returning them.
void AudioSystem::DeleteAlObjects() {
    if (!backend_ || !backend_->audible()) return;
    for (unsigned int source : allSources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    for (const ClipBuffer& b : buffers_) alDeleteBuffers(1, &b.id);
    lowPass_.Close();
    allSources_.clear();
    freeSources_.clear();
    buffers_.clear();
}

void AudioSystem::Configure(const AudioConfig& config) {
    if (backend_) {
        Debug::LogWarning("AudioSystem::Configure: the audio output is already open; the new settings are ignored");
        return;
    }
    config_ = config;
}

void AudioSystem::Open(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        Debug::LogWarning("AudioSystem::Open: the audio output is already open; the new backend is ignored");
        return;
    }
    if (backend) Adopt(std::move(backend));
}

void AudioSystem::EnsureOpen() {
    if (!backend_) Adopt(OpenAudioBackend(config_));
}

void AudioSystem::Adopt(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_->audible()) return;
    alDistanceModel(AL_NONE);  // voices compute their own distance level
    lowPass_.Open();
}

// The order matters: voices detach before their sources are deleted, the AL objects go while the
// old backend still exists, and the new serial makes clips load again before any voice reattaches.
// If the loopback cannot open either, a silent backend takes its place.
void AudioSystem::CheckOutputLost() {
    if (backend_->connected()) return;
    Debug::LogWarning("audio: the sound output was lost; mixing through the loopback device instead");
    // Every AL object dies with the old context: voices keep their place, clips make new buffers.
    for (Voice* voice : voices_) voice->Detach();
    DeleteAlObjects();
    backend_.reset();
    serial_ = ++gSerials;
    warnedNoSources_ = false;
    std::string why;
    auto loopback = OpenLoopbackBackend(config_, &why);
    Adopt(loopback ? std::move(loopback) : MakeSilentBackend(config_.sampleRate));
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Reattach();
}

bool AudioSystem::audible() {
    EnsureOpen();
    return backend_->audible();
}

bool AudioSystem::onDevice() {
    EnsureOpen();
    return backend_->audible() && !backend_->rendersToMemory();
}

int AudioSystem::sampleRate() {
    EnsureOpen();
    return backend_->sampleRate();
}

bool AudioSystem::canFilter() {
    EnsureOpen();
    return lowPass_.available();
}

// ---------------------------------------------------------------- output

AudioBuffer AudioSystem::TakeOutput() {
    AudioBuffer out{sampleRate(), kChannels, std::move(output_)};
    output_.clear();
    return out;
}

AudioBuffer AudioSystem::PeekOutput() const {
    return AudioBuffer{backend_ ? backend_->sampleRate() : config_.sampleRate, kChannels, output_};
}

bool AudioSystem::WriteWav(const std::filesystem::path& file) const {
    std::string error;
    if (engine::WriteWav(file, PeekOutput(), &error)) return true;
    Debug::LogError("audio: cannot write " + file.string() + ": " + error);
    return false;
}

bool AudioSystem::StartDump(const std::filesystem::path& file) {
    StopDump();
    EnsureOpen();
    if (!backend_->rendersToMemory()) {
        Debug::LogWarning("audio: cannot dump to " + file.string() + ": the sound device mixes out of reach");
        return false;
    }
    std::string error;
    if (dump_.Open(file, backend_->sampleRate(), kChannels, &error)) return true;
    Debug::LogError("audio: cannot write " + file.string() + ": " + error);
    return false;
}

void AudioSystem::StopDump() {
    if (!dump_.isOpen()) return;
    const std::string file = dump_.path().string();
    std::string error;
    if (!dump_.Close(&error)) Debug::LogError("audio: cannot write " + file + ": " + error);
}

// ---------------------------------------------------------------- the listener's fade

void AudioSystem::FadeListenerVolume(float target, float seconds) {
    target = std::max(0.f, target);
    const float from = AudioListener::volume;
    // Written as a negation so that NaN also takes this branch and never reaches the division.
    if (!(seconds > 0)) {
        AudioListener::volume = target;
        fade_.active = false;
        return;
    }
    // Going from volume 1 to 0.25 over 3 s gives a rate of 0.25 per second. The last value is the
    // present volume, so the first step does not mistake it for an outside write.
    fade_ = {true, target, std::fabs(target - from) / seconds, from};
}

void AudioSystem::StepFade(double seconds) {
    if (!fade_.active) return;
    float& volume = AudioListener::volume;
    if (volume != fade_.expected) {  // someone set it directly
        fade_.active = false;
        return;
    }
    const float step = fade_.rate * static_cast<float>(seconds);
    // Clamping to the target on either side keeps a long frame from overshooting, and lets the
    // exact comparison below come true.
    volume = volume < fade_.target ? std::min(fade_.target, volume + step) : std::max(fade_.target, volume - step);
    fade_.expected = volume;
    if (volume == fade_.target) fade_.active = false;
}

// ---------------------------------------------------------------- the frame step

void AudioSystem::Update(double seconds) {
    EnsureOpen();
    CheckOutputLost();
    StepFade(std::max(0.0, seconds));
    clock_ += std::max(0.0, seconds);
    // Long clips go as soon as they are off every source, short ones after a while unused.
    constexpr double kSweepSeconds = 1;
    if (sourcesReleased_ || clock_ - lastSweep_ >= kSweepSeconds) {
        sourcesReleased_ = false;
        lastSweep_ = clock_;
        ReleaseIdleBuffers();
    }
    // At 44100 Hz a frame of 1/64 s is worth 689.0625 samples per channel: seven frames render 689
    // each, then the carry brings the eighth to 689.5, so it renders 690 and carries -0.5.
    // Rounding errors therefore never build up.
    frameRemainder_ += std::max(0.0, seconds) * backend_->sampleRate();
    const double frames = std::round(frameRemainder_);
    frameRemainder_ -= frames;
    Render(static_cast<int>(frames));
}

void AudioSystem::Render(int frames) {
    EnsureOpen();
    // Syncing comes before the early return, so settings still reach the voices in a frame that
    // has no samples to render.
    SyncAll();
    if (frames <= 0) return;
    if (backend_->rendersToMemory()) Mix(frames);
    else framesRendered_ += frames;
    const double seconds = static_cast<double>(frames) / backend_->sampleRate();
    const bool paused = AudioListener::pause;
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Advance(seconds, paused);
}

void AudioSystem::SyncAll() {
    // Sources go first, so whatever SyncVoices changes on a voice is seen by that voice's own Sync
    // in the same pass.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->SyncVoices();
    const ListenerPose pose = listenerPose();
    const bool paused = AudioListener::pause;
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Sync(pose, paused);
    if (backend_->audible()) alListenerf(AL_GAIN, std::max(0.f, static_cast<float>(AudioListener::volume)));
}

void AudioSystem::Mix(int frames) {
    const size_t values = static_cast<size_t>(frames) * kChannels;
    scratch_.resize(values);
    backend_->Render(frames, scratch_.data());
    framesRendered_ += frames;
    if (dump_.isOpen()) {
        const std::string file = dump_.path().string();
        std::string error;
        if (!dump_.Write(scratch_, &error)) Debug::LogError("audio: cannot write " + file + ": " + error);
    }
    output_.insert(output_.end(), scratch_.begin(), scratch_.end());
    // Drop the oldest audio in large steps, so trimming stays cheap.
    const auto keep = static_cast<size_t>(std::max(0.0, config_.keepSeconds) * backend_->sampleRate()) * kChannels;
    // With keepSeconds 10 at 48000 Hz, keep is 960000 floats. Nothing is erased until output_
    // passes 1440000 plus the block just added; then the newest 960000 stay, so the costly move
    // comes about once per 5 s of audio.
    if (output_.size() > keep + keep / 2 + values)
        output_.erase(output_.begin(), output_.end() - static_cast<std::ptrdiff_t>(keep));
}

ListenerPose AudioSystem::listenerPose() const {
    if (listeners_.empty()) return {};
    const Transform& t = listeners_.back()->transform();
    return {t.position(), t.rotation()};
}

// ---------------------------------------------------------------- AL objects

unsigned int AudioSystem::AcquireSource() {
    EnsureOpen();
    if (!backend_->audible()) return 0;
    ALuint source = 0;
    if (!freeSources_.empty()) {
        source = freeSources_.back();
        freeSources_.pop_back();
    } else if (allSources_.size() < kMaxSources) {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) source = 0;
        if (source) allSources_.push_back(source);
    }
    if (!source) {
        if (!warnedNoSources_) Debug::LogWarning("audio: every AL source is in use; new sounds play silently");
        warnedNoSources_ = true;
        return 0;
    }
    // Voices place themselves relative to the listener and set their own gain each sync.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    // A reused source still has its last owner's settings; gain 0 keeps it silent until the voice
    // sets its own.
    alSourcef(source, AL_GAIN, 0);
    // The default maximum of 1 would cut off voices that are set louder.
    alSourcef(source, AL_MAX_GAIN, 16);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    return source;
}

// A source must be given back only once: a second release would list it twice and hand it to two
// voices. Detaching the buffer is what lets the sweep delete it.
void AudioSystem::ReleaseSource(unsigned int source) {
    if (!source || !backend_ || !backend_->audible()) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    lowPass_.Apply(source, 1);
    freeSources_.push_back(source);
    sourcesReleased_ = true;  // a long clip may be on no source now
}

unsigned int AudioSystem::BufferFor(const AudioClip& clip) {
    clip.bufferUsed_ = clock_;
    if (clip.bufferOwner_ == serial_) return clip.buffer_;
    if (!audible()) return 0;
    // Stamped before loading, so a clip that fails keeps buffer_ 0 with the present serial: the
    // next call returns 0 straight away, without a new attempt or log line.
    clip.bufferOwner_ = serial_;
    clip.buffer_ = 0;
    // OpenAL keeps its own copy of every clip it plays. 16-bit halves it, and the mix comes out
    // as 16-bit anyway: the rounding is 96 dB down, under the least step of the output.
    // Rounded half away from zero with a plain cast, not lrint: twice as fast (about 3 ms for the
    // longest loop), and it happens in the frame that starts the sound.
    const std::span<const float> pcm = clip.data();
    std::vector<int16_t> samples(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Clamping first keeps the cast in range. A sample of 0.5 becomes 16383.5, then 16384; 1
        // becomes 32767.5 and is cut to 32767; -1 gives -32767.
        const float v = std::min(std::max(pcm[i], -1.f), 1.f) * 32767.f;
        samples[i] = static_cast<int16_t>(static_cast<int32_t>(v + std::copysign(0.5f, v)));
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const size_t bytes = samples.size() * sizeof(int16_t);
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(bytes), clip.frequency());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        Debug::LogError("audio: clip \"" + clip.name + "\" could not be loaded into OpenAL (error " +
                        std::to_string(error) + ")");
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The entry points back at the clip, and the sweep reads and writes it there, so the clip has
    // to live as long as the entry.
    buffers_.push_back({buffer, &clip, bytes});
    clip.buffer_ = buffer;
    return buffer;
}

void AudioSystem::ReleaseIdleBuffers() {
    if (!backend_ || !backend_->audible()) return;
    // Long clips (from about 5 s of stereo at 32 kHz: music, ambiences) are let go as soon as
    // nothing plays them. A sound effect's buffer stays while it is played again and again, and
    // goes once it has not been for kIdleBufferSeconds: it costs little to make again.
    constexpr size_t kLongClipBytes = 1u << 19;
    std::erase_if(buffers_, [&](const ClipBuffer& b) {
        const bool unused = clock_ - b.clip->bufferUsed_ >= kIdleBufferSeconds;
        if (b.bytes < kLongClipBytes && !unused) return false;
        for (const Voice* voice : voices_)
            if (voice->OnSource(b.clip)) {
                // A clip still on a source has its stamp renewed, so the idle time of a looping
                // effect counts from the last sweep that saw it: seen at 10 s, it is unused from
                // 12 s.
                b.clip->bufferUsed_ = clock_;
                return false;
            }
        alGetError();
        alDeleteBuffers(1, &b.id);
        if (alGetError() != AL_NO_ERROR) return false;  // still on a source after all
        // Owner 0 matches no serial, so the next BufferFor loads the clip afresh.
        if (b.clip->buffer_ == b.id) b.clip->bufferOwner_ = 0, b.clip->buffer_ = 0;
        return true;
    });
}

size_t AudioSystem::bufferedBytes() const {
    size_t bytes = 0;
    for (const ClipBuffer& b : buffers_) bytes += b.bytes;
    return bytes;
}

// ---------------------------------------------------------------- registries

void AudioSystem::Remove(Voice* voice) { std::erase(voices_, voice); }
void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, source); }
// Adding a listener again moves it to the back, where listenerPose looks; when it is removed, the
// one added before it takes over.
void AudioSystem::Add(AudioListener* listener) {
    std::erase(listeners_, listener);
    listeners_.push_back(listener);
}
void AudioSystem::Remove(AudioListener* listener) { std::erase(listeners_, listener); }

}  // namespace engine

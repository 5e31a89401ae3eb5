#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <cmath>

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
std::atomic<uint64_t> gSerials{0};

}  // namespace

AudioSystem::AudioSystem() : serial_(++gSerials) {
    hook_ = World::current().AddHook(World::Phase::EndOfFrame, [this] { Update(Time::unscaledDeltaTime); },
                                     kMixHookOrder);
}

AudioSystem::~AudioSystem() {
    if (World* world = World::currentOrNull()) world->RemoveHook(hook_);
    if (!backend_ || !backend_->audible()) return;
    for (unsigned int source : allSources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void AudioSystem::Configure(const AudioConfig& config) {
    if (backend_) {
        Debug::LogWarning("AudioSystem::Configure: the audio output is already open; the new settings are ignored");
        return;
    }
    config_ = config;
}

void AudioSystem::EnsureOpen() {
    if (backend_) return;
    backend_ = OpenAudioBackend(config_);
    if (backend_->audible()) alDistanceModel(AL_NONE);  // voices compute their own distance level
}

bool AudioSystem::audible() {
    EnsureOpen();
    return backend_->audible();
}

int AudioSystem::sampleRate() {
    EnsureOpen();
    return backend_->sampleRate();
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

// ---------------------------------------------------------------- the frame step

void AudioSystem::Update(double seconds) {
    EnsureOpen();
    frameRemainder_ += std::max(0.0, seconds) * backend_->sampleRate();
    const double frames = std::round(frameRemainder_);
    frameRemainder_ -= frames;
    Render(static_cast<int>(frames));
}

void AudioSystem::Render(int frames) {
    EnsureOpen();
    SyncAll();
    if (frames <= 0) return;
    Mix(frames);
    const double seconds = static_cast<double>(frames) / backend_->sampleRate();
    const bool paused = AudioListener::pause;
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Advance(seconds, paused);
}

void AudioSystem::SyncAll() {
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
    output_.insert(output_.end(), scratch_.begin(), scratch_.end());
    // Drop the oldest audio in large steps, so trimming stays cheap.
    const auto keep = static_cast<size_t>(std::max(0.0, config_.keepSeconds) * backend_->sampleRate()) * kChannels;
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
    alSourcef(source, AL_GAIN, 0);
    alSourcef(source, AL_MAX_GAIN, 16);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    return source;
}

void AudioSystem::ReleaseSource(unsigned int source) {
    if (!source || !backend_ || !backend_->audible()) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
}

unsigned int AudioSystem::BufferFor(const AudioClip& clip) {
    if (clip.bufferOwner_ == serial_) return clip.buffer_;
    if (!audible()) return 0;
    clip.bufferOwner_ = serial_;
    clip.buffer_ = 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    alBufferData(buffer, format, clip.data_.data(), static_cast<ALsizei>(clip.data_.size() * sizeof(float)),
                 clip.frequency());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        Debug::LogError("audio: clip \"" + clip.name + "\" could not be loaded into OpenAL (error " +
                        std::to_string(error) + ")");
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.push_back(buffer);
    clip.buffer_ = buffer;
    return buffer;
}

// ---------------------------------------------------------------- registries

void AudioSystem::Remove(Voice* voice) { std::erase(voices_, voice); }
void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, source); }
void AudioSystem::Add(AudioListener* listener) {
    std::erase(listeners_, listener);
    listeners_.push_back(listener);
}
void AudioSystem::Remove(AudioListener* listener) { std::erase(listeners_, listener); }

}  // namespace engine

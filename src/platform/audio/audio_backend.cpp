#include "platform/audio/audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

class SilentBackend final : public AudioBackend {
public:
    explicit SilentBackend(int rate) : rate_(rate > 0 ? rate : 48000) {}
    bool audible() const override { return false; }
    int sampleRate() const override { return rate_; }
    void Render(int frames, float* out) override { std::fill(out, out + frames * kChannels, 0.f); }

private:
    int rate_;
};

class LoopbackBackend final : public AudioBackend {
public:
    LoopbackBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int rate)
        : device_(device), context_(context), render_(render), rate_(rate) {}
    ~LoopbackBackend() override {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    bool audible() const override { return true; }
    int sampleRate() const override { return rate_; }
    void Render(int frames, float* out) override { render_(device_, out, frames); }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    int rate_;
};

std::unique_ptr<AudioBackend> Silent(const AudioConfig& config, const std::string& why) {
    Debug::LogWarning("audio: " + why + "; running without sound");
    return std::make_unique<SilentBackend>(config.sampleRate);
}

std::unique_ptr<AudioBackend> OpenLoopback(const AudioConfig& config) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return Silent(config, "OpenAL has no loopback device (ALC_SOFT_loopback)");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return Silent(config, "OpenAL's loopback functions are missing");

    ALCdevice* device = open(nullptr);
    if (!device) return Silent(config, "the OpenAL loopback device could not be opened");
    if (!supported(device, config.sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return Silent(config, "OpenAL cannot render stereo float at " + std::to_string(config.sampleRate) + " Hz");
    }
    // Plain stereo panning and no limiter, so levels measured in the output are the mixed levels.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, config.sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return Silent(config, "no OpenAL context on the loopback device");
    }
    return std::make_unique<LoopbackBackend>(device, context, render, config.sampleRate);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioBackend(const AudioConfig& config) {
    switch (config.mode) {
        case AudioOutputMode::Loopback:
            return OpenLoopback(config);
    }
    return Silent(config, "unknown audio output mode");
}

}  // namespace engine

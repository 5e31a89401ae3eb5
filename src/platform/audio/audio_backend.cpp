#include "platform/audio/audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

// The reason is optional: a null `why` drops the text.
void Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

class SilentBackend final : public AudioBackend {
public:
    // A zero or negative rate becomes 48000, so callers can divide by the reported rate.
    explicit SilentBackend(int rate) : rate_(rate > 0 ? rate : 48000) {}
    bool audible() const override { return false; }
    int sampleRate() const override { return rate_; }
    bool rendersToMemory() const override { return true; }
    // The buffer holds interleaved samples, so 256 frames clear 512 floats.
    void Render(int frames, float* out) override { std::fill(out, out + frames * kChannels, 0.f); }

private:
    int rate_;
};

// Owns a device and its current context; closes both when it goes.
class ContextOwner {
public:
    ContextOwner(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~ContextOwner() {
        // A context must not be current when it is destroyed. The check leaves alone a different
        // context that has been made current since.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        // The context goes before its device, because OpenAL expects a device's contexts to be
        // gone when it is closed.
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    // A copy would close the same device and context a second time.
    ContextOwner(const ContextOwner&) = delete;
    ContextOwner& operator=(const ContextOwner&) = delete;
    ALCdevice* device() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

class LoopbackBackend final : public AudioBackend {
public:
    LoopbackBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int rate)
        : owner_(device, context), render_(render), rate_(rate) {}
    bool audible() const override { return true; }
    int sampleRate() const override { return rate_; }
    bool rendersToMemory() const override { return true; }
    void Render(int frames, float* out) override { render_(owner_.device(), out, frames); }

private:
    ContextOwner owner_;
    LPALCRENDERSAMPLESSOFT render_;
    int rate_;
};

class DeviceBackend final : public AudioBackend {
public:
    DeviceBackend(ALCdevice* device, ALCcontext* context)
        : owner_(device, context), canTellLoss_(alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE) {
        // If the query fails the rate stays 0 and the 48000 fallback applies.
        ALCint rate = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
        rate_ = rate > 0 ? rate : 48000;
    }
    bool audible() const override { return true; }
    int sampleRate() const override { return rate_; }
    bool rendersToMemory() const override { return false; }
    bool connected() const override {
        // Without the extension a loss cannot be detected, so the device is reported as connected.
        if (!canTellLoss_) return true;
        // Preset to true so that a failed query does not read as a lost device.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(owner_.device(), ALC_CONNECTED, 1, &connected);
        return connected != ALC_FALSE;
    }
    void Render(int frames, float* out) override { std::fill(out, out + frames * kChannels, 0.f); }

private:
    ContextOwner owner_;
    bool canTellLoss_;
    int rate_ = 48000;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentBackend(int sampleRate) { return std::make_unique<SilentBackend>(sampleRate); }

std::unique_ptr<AudioBackend> OpenLoopbackBackend(const AudioConfig& config, std::string* why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Fail(why, "OpenAL has no loopback device (ALC_SOFT_loopback)");
        return nullptr;
    }
    // These are extension functions, so they are looked up by name at run time; the null device is
    // used because none is open yet.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) {
        Fail(why, "OpenAL's loopback functions are missing");
        return nullptr;
    }
    ALCdevice* device = open(nullptr);
    if (!device) {
        Fail(why, "the OpenAL loopback device could not be opened");
        return nullptr;
    }
    // Whether the format is supported can only be asked of an open device, so a refusal has to
    // close it again.
    if (!supported(device, config.sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        Fail(why, "OpenAL cannot render stereo float at " + std::to_string(config.sampleRate) + " Hz");
        return nullptr;
    }
    // Plain stereo panning and no limiter, so levels measured in the output are the mixed levels.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, config.sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    // The list is key and value pairs ended by 0. A loopback device has no hardware format to fall
    // back on, so channels, sample type and rate must be given.
    ALCcontext* context = alcCreateContext(device, attributes);
    // Either step can fail: the context is destroyed only if it was created, the device is closed
    // in both cases.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Fail(why, "no OpenAL context on the loopback device");
        return nullptr;
    }
    return std::make_unique<LoopbackBackend>(device, context, render, config.sampleRate);
}

std::unique_ptr<AudioBackend> OpenDeviceBackend(const AudioConfig& config, std::string* why) {
    // A null name asks OpenAL for the default device.
    const char* name = config.deviceName.empty() ? nullptr : config.deviceName.c_str();
    ALCdevice* device = alcOpenDevice(name);
    if (!device) {
        Fail(why, config.deviceName.empty() ? std::string("no default sound device")
                                            : "no sound device \"" + config.deviceName + "\"");
        return nullptr;
    }
    // No attributes are passed, so the configured sample rate is not requested here; DeviceBackend
    // reads back the rate the device really uses.
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Fail(why, "no OpenAL context on the sound device");
        return nullptr;
    }
    return std::make_unique<DeviceBackend>(device, context);
}

std::unique_ptr<AudioBackend> OpenAudioBackend(const AudioConfig& config) {
    std::string deviceProblem;
    if (config.mode == AudioOutputMode::Device) {
        if (auto device = OpenDeviceBackend(config, &deviceProblem)) return device;
    }
    std::string loopbackProblem;
    if (auto loopback = OpenLoopbackBackend(config, &loopbackProblem)) {
        // A device problem exists only if a device was asked for and failed, so a loopback chosen
        // by the config logs nothing.
        if (!deviceProblem.empty())
            Debug::LogWarning("audio: " + deviceProblem + "; mixing through the loopback device instead");
        return loopback;
    }
    // Both reasons share one warning, such as "no default sound device, and OpenAL's loopback
    // functions are missing"; without a device attempt only the loopback's reason appears.
    Debug::LogWarning("audio: " + (deviceProblem.empty() ? std::string() : deviceProblem + ", and ") + loopbackProblem +
                      "; running without sound");
    return MakeSilentBackend(config.sampleRate);
}

}  // namespace engine

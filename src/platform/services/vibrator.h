#pragma once
// Vibrator: the device's vibrator, taking one-shots and waveforms the way the phone's vibrator
// service does.
//
// Amplitudes run 1..255, 0 meaning off, kDefaultAmplitude the device's own strength. `apiLevel`
// selects the request form, as on the phone: from 26 on, one-shots and waveforms carry amplitudes;
// below 26 a one-shot is a duration alone and a waveform's timings become a plain off/on pattern
// (the first entry is a pause), its amplitudes dropped.
//
// Requests are checked at the edge and never throw: out-of-range values are clamped with a warning;
// a waveform whose arrays differ in length, or an empty one, is an error and plays nothing.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr int kDefaultAmplitude = -1;
inline constexpr int kMaxAmplitude = 255;
// The platform's default vibration (VibrateDefault): this long at the default amplitude.
inline constexpr int64_t kDefaultVibrationMs = 400;

// One request as it reaches the device, after the checks and the API-level rules.
struct VibrationRequest {
    enum class Kind {
        OneShot,   // timings {ms}, amplitudes {amplitude}, or {} below API 26
        Waveform,  // step i lasts timings[i] ms at amplitudes[i]
        Pattern,   // below API 26: alternating off/on durations starting with off; no amplitudes
        Cancel,
    };
    Kind kind = Kind::Cancel;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeatIndex = -1;  // the step a waveform or pattern loops back to; -1 plays it once

    int64_t totalMilliseconds() const;
    bool operator==(const VibrationRequest&) const = default;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;

    // The device's API level; 26 unless set.
    int apiLevel = 26;

    // One pulse of `milliseconds` (> 0) at `amplitude`.
    void Vibrate(int64_t milliseconds, int amplitude = kDefaultAmplitude);
    // Step i lasts timings[i] ms at amplitudes[i]; from the end it loops to `repeatIndex`, or
    // stops when that is -1. Loops run until Cancel or the next request.
    void Vibrate(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeatIndex);
    // The same, for braced lists: Vibrate({0, 20, 20, 40}, {0, 35, 0, 200}, -1).
    void Vibrate(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeatIndex) {
        Vibrate(std::span<const int64_t>(timings), std::span<const int>(amplitudes), repeatIndex);
    }
    // The platform's default vibration.
    void VibrateDefault() { Vibrate(kDefaultVibrationMs, kDefaultAmplitude); }
    // Stops whatever plays.
    void Cancel();

    // Amplitudes are felt (needs API 26 and a device that can).
    bool HasAmplitudeControl() const { return apiLevel >= 26 && DeviceHasAmplitudeControl(); }

    // Lets a player of timed requests move on; the vibrator service calls it every frame.
    virtual void Tick() {}

protected:
    virtual void Play(const VibrationRequest& request) = 0;
    virtual bool DeviceHasAmplitudeControl() const = 0;
};

// Records every request it receives, for tests.
class RecordingVibrator : public Vibrator {
public:
    std::vector<VibrationRequest> requests;
    bool amplitudeControl = true;

    void Clear() { requests.clear(); }

protected:
    void Play(const VibrationRequest& request) override { requests.push_back(request); }
    bool DeviceHasAmplitudeControl() const override { return amplitudeControl; }
};

}  // namespace engine

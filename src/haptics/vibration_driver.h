#pragma once
// VibrationDriver: turns haptic kinds into vibration requests on the device's vibrator.
//
// Each kind has a waveform (timings in ms, amplitudes 1..255 with 0 off) built from the named
// durations and strengths below, played once. The request form follows the device's API level,
// read once and cached: from 26 on, effects carry amplitudes; below 26 a one-shot is a duration
// alone and a waveform an off/on pattern of its timings. Sits on the persistent host, which reads
// the level when it wakes; the operations are static and work without it.
#include <cstdint>
#include <span>
#include <vector>

#include "haptics/haptic_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

struct HapticPattern {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
};

class VibrationDriver : public engine::Behaviour {
public:
    static constexpr int64_t kSelectDuration = 5;
    static constexpr int64_t kLightDuration = 20;
    static constexpr int64_t kMediumDuration = 40;
    static constexpr int64_t kHeavyDuration = 80;
    static constexpr int kSelectAmplitude = 255;
    static constexpr int kLightAmplitude = 35;
    static constexpr int kMediumAmplitude = 85;
    static constexpr int kHeavyAmplitude = 200;
    static constexpr int kMaxAmplitude = 255;
    // The API level from which effects carry amplitudes.
    static constexpr int kAmplitudeApiLevel = 26;

    // The waveform of a kind; None has an empty one.
    static const HapticPattern& Pattern(HapticTypes type);

    // With defaultToRegularVibrate, the platform's default vibration whatever the kind; otherwise
    // Selection is a 5 ms one-shot at full strength, None nothing, and the rest their waveform.
    static void Haptic(HapticTypes type, bool defaultToRegularVibrate = false);
    // One pulse of `milliseconds` at `amplitude`.
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    // Step i lasts pattern[i] ms at amplitudes[i]; `repeat` -1 plays it once.
    static void AndroidVibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat);

    // The device's API level, read from its vibrator on first use and kept for the run.
    static int ApiLevel();

    void Awake() override;

private:
    static inline engine::ClassWide<int> apiLevel_{-1};  // -1 until read
};

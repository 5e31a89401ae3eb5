/*
 * Turns a haptic kind into calls on the device's vibrator. Haptic picks the default vibration, a
 * one-shot or a table waveform, and the two AndroidVibrate overloads pick the request form by the
 * cached API level. The table is built on the first Pattern call and is constant from then on, so
 * the references it hands out stay valid for the run.
 */
#include "haptics/vibration_driver.h"

#include <array>

#include "platform/services/vibrator_service.h"

namespace {

using D = VibrationDriver;

std::array<HapticPattern, 10> BuildTable() {
    // A kind that gets no set call below keeps a default pattern, with both vectors empty.
    std::array<HapticPattern, 10> table;
    auto set = [&](HapticTypes type, HapticPattern pattern) { table[static_cast<size_t>(type)] = std::move(pattern); };
    set(HapticTypes::Selection, {{D::kSelectDuration}, {D::kSelectAmplitude}});
    set(HapticTypes::LightImpact, {{D::kLightDuration}, {D::kLightAmplitude}});
    set(HapticTypes::MediumImpact, {{0, D::kMediumDuration, D::kLightDuration}, {0, D::kMediumAmplitude, D::kLightAmplitude}});
    set(HapticTypes::HeavyImpact, {{0, D::kHeavyDuration, D::kMediumDuration, D::kLightDuration},
                                   {0, D::kHeavyAmplitude, D::kMediumAmplitude, D::kLightAmplitude}});
    set(HapticTypes::Success, {{0, D::kLightDuration, D::kLightDuration, D::kMediumDuration},
                               {0, D::kLightAmplitude, 0, D::kHeavyAmplitude}});
    set(HapticTypes::Warning, {{0, D::kHeavyDuration, D::kLightDuration, D::kMediumDuration},
                               {0, D::kHeavyAmplitude, 0, D::kMediumAmplitude}});
    // On 40 ms, off 20, on 40, off 20, on 80, off 20, on 20: 240 ms in all. The lambda takes its
    // pattern by value, so the first call copies this one and leaves it whole for the second kind.
    const HapticPattern failure{{0, D::kMediumDuration, D::kLightDuration, D::kMediumDuration, D::kLightDuration,
                                 D::kHeavyDuration, D::kLightDuration, D::kLightDuration},
                                {0, D::kMediumAmplitude, 0, D::kMediumAmplitude, 0, D::kHeavyAmplitude, 0,
                                 D::kLightAmplitude}};
    set(HapticTypes::Failure, failure);
    set(HapticTypes::Failure2, failure);
    // A rising ramp: one select-length step per amplitude below the maximum.
    HapticPattern ramp;
    // 254 steps of 5 ms with amplitudes 0 to 253, 1.27 s in all.
    for (int i = 0; i < D::kMaxAmplitude - 1; ++i) {
        ramp.timings.push_back(D::kSelectDuration);
        ramp.amplitudes.push_back(i);
    }
    set(HapticTypes::Failure3, std::move(ramp));
    return table;
}

engine::Vibrator& Device() { return engine::VibratorService::Current().vibrator(); }

}  // namespace

const HapticPattern& VibrationDriver::Pattern(HapticTypes type) {
    static const std::array<HapticPattern, 10> table = BuildTable();
    static const HapticPattern none;
    const auto index = static_cast<size_t>(type);
    // A value outside the table gets the empty pattern instead of reading past the end.
    return index < table.size() ? table[index] : none;
}

int VibrationDriver::ApiLevel() {
    // A negative value counts as unread, so the device is asked once as long as it reports 0 or
    // more.
    if (apiLevel_ < 0) apiLevel_ = Device().apiLevel;
    return apiLevel_;
}

void VibrationDriver::Awake() { ApiLevel(); }

void VibrationDriver::Haptic(HapticTypes type, bool defaultToRegularVibrate) {
    if (defaultToRegularVibrate) {
        Device().VibrateDefault();
        return;
    }
    if (type == HapticTypes::None) return;
    if (type == HapticTypes::Selection) {
        AndroidVibrate(kSelectDuration, kSelectAmplitude);
        return;
    }
    const HapticPattern& pattern = Pattern(type);
    AndroidVibrate(pattern.timings, pattern.amplitudes, -1);
}

void VibrationDriver::AndroidVibrate(int64_t milliseconds, int amplitude) {
    if (ApiLevel() >= kAmplitudeApiLevel) {
        Device().Vibrate(milliseconds, amplitude);
    } else {
        Device().Vibrate(milliseconds);
    }
}

void VibrationDriver::AndroidVibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    if (ApiLevel() >= kAmplitudeApiLevel) {
        Device().Vibrate(pattern, amplitudes, repeat);
        return;
    }
    // The old form takes the timings alone, alternating off and on; the amplitudes are dropped.
    std::vector<int> onOff(pattern.size());
    // Success, with timings 0, 20, 20, 40 ms, becomes 0, 255, 0, 255: its leading 0 ms step puts
    // the first pulse on an odd, sounding step.
    for (size_t i = 0; i < onOff.size(); ++i) onOff[i] = i % 2 == 0 ? 0 : kMaxAmplitude;
    Device().Vibrate(pattern, onOff, repeat);
}

#pragma once
// A test world with a recording vibrator and a host whose registry holds a HapticMan.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/zorlan_singletons.h"
#include "haptics/haptic_man.h"
#include "haptics/vibration_driver.h"
#include "platform/core/prefab.h"
#include "platform/services/vibrator_service.h"
#include "support/test_world.h"

namespace haptictest {

using Kind = engine::VibrationRequest::Kind;

inline engine::VibrationRequest Waveform(HapticTypes type) {
    const HapticPattern& p = VibrationDriver::Pattern(type);
    return {Kind::Waveform, p.timings, p.amplitudes, -1};
}

class HapticsTest : public ::testing::Test {
protected:
    testkit::TestWorld t;
    engine::RecordingVibrator& vibrator = t.world().Service<engine::VibratorService>().Install<engine::RecordingVibrator>();
    HapticMan* man = nullptr;

    HapticsTest() {
        engine::Prefab host("TestHost", [](engine::GameObject& root) {
            root.AddComponent<ZorlanSingletons>();
            root.AddComponent<HapticMan>();
            root.AddComponent<VibrationDriver>();
        });
        engine::Instantiate(host);
        man = ZorlanSingletons::main->haptic.get();
        t.Frames(1);  // the registry starts, clearing the timers
    }

    // Light buzzes of the contrail requested so far.
    int Buzzes() const {
        const auto light = Waveform(HapticTypes::LightImpact);
        return static_cast<int>(std::count(vibrator.requests.begin(), vibrator.requests.end(), light));
    }
};

}  // namespace haptictest

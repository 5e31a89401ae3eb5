/*
 * Sends one-off haptics straight to the driver and keeps a repeating light buzz going from Update.
 * The one-off calls are static and work without a manager; the two timers live on the registry's
 * instance. Stronger effects set the shared duck time, which Update counts down before the buzz
 * may return.
 */
#include "haptics/haptic_man.h"

#include "framework/zorlan_singletons.h"
#include "haptics/vibration_driver.h"
#include "platform/core/time.h"

namespace {
HapticMan* RegistryHaptic() {
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    return registry ? registry->haptic.get() : nullptr;
}
}  // namespace

void HapticMan::ButtonPress() {
    if (!hapticsEnabled) return;
    VibrationDriver::Haptic(HapticTypes::Selection);
}

void HapticMan::EnterContrail() {
    if (!hapticsEnabled) return;
    VibrationDriver::Haptic(HapticTypes::MediumImpact);
}

void HapticMan::InContrail() {
    if (!hapticsEnabled) return;
    VibrationDriver::Haptic(HapticTypes::LightImpact);
}

void HapticMan::SwipeSuccess() {
    if (!hapticsEnabled) return;
    // Duck replaces the remaining time and does not add to it: 0.5 here cuts short a hazard's 1
    // second.
    Duck(0.5f);
    VibrationDriver::Haptic(HapticTypes::Success);
}

void HapticMan::SwipeFail() {
    if (!hapticsEnabled) return;
    Duck(0.5f);
    VibrationDriver::Haptic(HapticTypes::Failure);
}

void HapticMan::EnterHazard() {
    if (!hapticsEnabled) return;
    Duck(1);
    VibrationDriver::Haptic(HapticTypes::Failure, true);
}

void HapticMan::EnterHazardSmall() {
    if (!hapticsEnabled) return;
    Duck(0.5f);
    VibrationDriver::Haptic(HapticTypes::Failure3);
}

void HapticMan::EnterTunnel() {
    if (!hapticsEnabled) return;
    Duck(0.5f);
    VibrationDriver::Haptic(HapticTypes::HeavyImpact);
}

void HapticMan::SetSpeedBoost(float t) {
    if (!hapticsEnabled) return;
    if (HapticMan* man = RegistryHaptic()) man->speedBoostTimer = t;
}

void HapticMan::SetContrail(float contrailTimer) {
    if (!hapticsEnabled) return;
    if (HapticMan* man = RegistryHaptic()) man->inContrailTimer = contrailTimer;
}

void HapticMan::Clear() {
    if (!hapticsEnabled) return;
    SetSpeedBoost(0);
    SetContrail(0);
}

// The timers are only read here, never counted down, so the buzz lasts until their writer lowers
// them.
void HapticMan::Update() {
    if (engine::Time::timeScale < kMinTimeScale) return;
    const float previous = duckContrail;
    duckContrail = previous - engine::Time::unscaledDeltaTime;
    // Tests the value from before the subtraction: a duck of 0.01 s in a 0.02 s frame still
    // silences that frame, and the buzz can start on the next.
    if (previous <= 0 && (speedBoostTimer > kBuzzThreshold || inContrailTimer > kBuzzThreshold)) InContrail();
}

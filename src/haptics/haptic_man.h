#pragma once
// HapticMan: all vibration feedback goes through here. Everything is gated on the player's haptics
// setting; two timers written by the chase player drive a steady light buzz while it is in a
// contrail or boosting, and stronger one-off feedback silences that buzz for a moment.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"

class HapticMan : public engine::Behaviour {
public:
    // The player's setting: off until the settings panel applies the saved one.
    static inline engine::ClassWide<bool> hapticsEnabled{false};

    float inContrailTimer = 0;
    float speedBoostTimer = 0;
    bool inContrail() const { return inContrailTimer > 0; }
    bool inSpeedBoost() const { return speedBoostTimer > 0; }

    // Each does nothing while haptics are off.
    static void ButtonPress();
    static void EnterContrail();
    static void InContrail();
    static void SwipeSuccess();
    static void SwipeFail();
    static void EnterHazard();
    static void EnterHazardSmall();
    static void EnterTunnel();
    // Write the registry manager's timers; nothing happens without one.
    static void SetSpeedBoost(float t);
    static void SetContrail(float contrailTimer);
    // Both timers to 0.
    static void Clear();

    // The buzz threshold: a timer must be above this.
    static constexpr float kBuzzThreshold = 0.25f;
    // Below this time scale (paused, deep slow motion) the buzz and its ducking are on hold.
    static constexpr float kMinTimeScale = 0.3f;

    void Update() override;

private:
    // Seconds of unscaled time the contrail buzz stays silent.
    static inline engine::ClassWide<float> duckContrail{0.f};
    static void Duck(float seconds) { duckContrail = seconds; }
};

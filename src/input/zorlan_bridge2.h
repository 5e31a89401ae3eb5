#pragma once
// ZorlanBridge2: the polling bridge. Once per frame it asks its own instance of the sensor's module
// whether a swipe was recognised and publishes that frame's swipe as class-wide state, so any component
// that reads `direction` once per frame sees each swipe exactly once.
//
// - Raw direction codes 1, 2, 8 are Right, 4, 5, 6 Left, anything else None.
// - Quiet time: while the app is paused or out of focus, and for 1 s of scaled time after, and while the
//   pause menu is open, swipes read as None.
// - The sensor service status is handed to the status overlay (VeltraServiceStatusMenu) every frame.
// - keyboardDebug: A gives Left and D Right in the frame the key goes down, also while quiet.
// - One live bridge: a second one destroys its own object when created.
// It polls early in the frame (executionOrder -100) so readers see a swipe in the frame it arrives.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/android/native_module.h"
#include "platform/android/native_value.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class ZorlanBridge2 : public engine::Behaviour {
public:
    enum class Direction : int32_t { Left = 0, Right = 1, None = 2 };

    static inline engine::ClassWide<engine::Ref<ZorlanBridge2>> main;
    static inline engine::ClassWide<bool> swiped{false};
    static inline engine::ClassWide<Direction> direction{Direction::None};
    static inline engine::ClassWide<int32_t> rawDirection{0};
    static inline engine::ClassWide<float> rawDistance{0.f};

    bool keyboardDebug = true;
    bool isPaused = false;
    float pauseCooldown = 0;  // scaled seconds of quiet left after a pause

    ZorlanBridge2() { executionOrder = -100; }

    static Direction MapRawDirection(int32_t raw);
    static std::string_view DirectionName(Direction d);

    // Device-setting requests of the status overlay's buttons.
    void TurnOffAirplaneMode();
    void TurnOffBatterySaver();
    void TurnOnHovrix();

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

private:
    static void Reset();
    static bool PauseMenuOpen();
    static void HandStatusToOverlay(const std::vector<bool>& status);
    void CallModule(std::string_view method);

    std::unique_ptr<engine::NativeModule> _module;
    engine::NativeObjectRef _activity;
};

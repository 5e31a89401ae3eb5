// A controller through SDL's own controller path (a virtual joystick SDL takes for a game
// controller, no mock): its south button presses PLAY, its stick steers, its shoulder swipes, its
// rumble follows the vibration switch, and unplugging it mid-chase pauses with a notice.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "framework/zorlan_singletons.h"
#include "haptics/haptic_man.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/input.h"
#include "platform/services/desktop_vibrator.h"
#include "platform/services/vibrator_service.h"
#include "platform/window/desktop_input.h"
#include "support/game_world.h"
#include "ui/pause_menu.h"

namespace {

int rumbles = 0;

int CountRumble(void*, Uint16 low, Uint16 high) {
    if (low > 0 || high > 0) ++rumbles;
    return 0;
}

// One virtual controller, plugged in for the test's life unless Unplug() is called.
struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;

    bool Plug() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        desc.Rumble = CountRumble;
        device = SDL_JoystickAttachVirtualEx(&desc);
        if (device < 0) return false;
        joystick = SDL_JoystickOpen(device);
        return joystick != nullptr;
    }
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    void Axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }
    void Unplug() {
        if (joystick) SDL_JoystickClose(joystick);
        joystick = nullptr;
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        device = -1;
    }
    ~VirtualPad() {
        Unplug();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

TEST(Gamepad, PlaysAChaseRumblesOnlyWithVibrationOnAndPausesWhenUnplugged) {
    testkit::GameWorld game;
    VirtualPad pad;
    ASSERT_TRUE(pad.Plug()) << SDL_GetError();
    auto desktop = std::make_shared<engine::DesktopInputSource>();
    game.world().SetInputSource(desktop);
    engine::VibratorService::Current().Install<engine::DesktopVibrator>().SetRumble(
        [desktop](float low, float high, uint32_t ms) { desktop->SetRumble(low, high, static_cast<int>(ms)); });
    engine::DesktopGestureSensor::Current();
    ASSERT_TRUE(game.Start("Forest_1"));
    game.Seconds(1.5);
    ASSERT_EQ(desktop->controllerCount(), 1);

    // South presses the focused PLAY.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    game.Frames(2);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(game.RunUntil([] { return PauseMenu::InChase(); }, 3)) << "PLAY was not pressed";
    EXPECT_EQ(engine::Input::State().lastDevice(), engine::InputDevice::Gamepad);

    // The stick steers the bird to the right of the lane.
    game.Seconds(2);
    ChaserPlayer& player = *ChaserPlayer::main.get();
    const float before = player.transform().localPosition.x;
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    game.Seconds(0.5);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_GT(player.transform().localPosition.x, before + 0.5f);

    // The shoulder button is a full swipe: the polling bridge logs it.
    game.log().Clear();
    pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    game.Frames(2);
    pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    game.Frames(2);
    EXPECT_EQ(game.log().Count("Swipe Detected in ZorlanBridge2: Right"), 1);

    // Rumble follows the vibration switch.
    HapticMan::hapticsEnabled = true;
    rumbles = 0;
    HapticMan::EnterHazard();
    game.Frames(2);
    EXPECT_GT(rumbles, 0) << "vibration on: the pad rumbles";
    HapticMan::hapticsEnabled = false;
    rumbles = 0;
    HapticMan::EnterHazard();
    HapticMan::ButtonPress();
    game.Frames(2);
    EXPECT_EQ(rumbles, 0) << "vibration off: no rumble";

    // Unplugged mid-chase: paused, and the panel says why.
    pad.Unplug();
    game.Frames(3);
    PauseMenu& menu = *ZorlanSingletons::main->pauseMenu;
    EXPECT_TRUE(menu.isPaused);
    ASSERT_TRUE(menu.noticeText);
    EXPECT_NE(menu.noticeText->text.find("Controller disconnected"), std::string::npos);
    EXPECT_EQ(desktop->controllerCount(), 0);

    // Resuming counts 3-2-1 before the chase moves again.
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    desktop->Push(esc);
    esc.type = SDL_KEYUP;
    desktop->Push(esc);
    game.Frames(1);
    EXPECT_FALSE(menu.isPaused);
    EXPECT_EQ(menu.countdownText->text, "3");
    const float dist = player.splineRig ? player.splineRig->splineDist : 0.f;
    game.Seconds(1.5);
    EXPECT_EQ(menu.countdownText->text, "2");
    EXPECT_FLOAT_EQ(player.splineRig->splineDist, dist) << "still during the countdown";
    game.Seconds(2);
    EXPECT_EQ(menu.countdownText->text, "");
    EXPECT_GT(player.splineRig->splineDist, dist);
    EXPECT_TRUE(menu.noticeText->text.empty());
}

}  // namespace

// The desktop input source, fed SDL events through the World's frame like the real loop does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/window/desktop_input.h"
#include "platform/window/key_map.h"
#include "support/test_world.h"

namespace {

using engine::Input;
using engine::KeyCode;

// Builds raw SDL events by hand and checks what the desktop input source makes of them in Input,
// Screen and Application. The small builders fill in the fields a test needs, Desktop::Frame
// queues the events on the source and runs one world frame, and the test then reads the engine's
// static state. Events passed in one call share a frame, which is how quick presses and repeated
// window events are tried. Down and up answers belong to a single frame, so they are checked right
// after the call that caused them.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Key(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}
// The value is SDL's raw signed 16-bit reading, from -32768 to 32767.
SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
SDL_Event Button(bool down, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}
// SDL gives touch positions as fractions of the window, 0 to 1, with y counted from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Leaves data1 and data2 at no set meaning; the resize test fills in the width and height itself.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The source is shared with the World, and the pointer kept here lets Frame go on feeding it.
struct Desktop {
    testkit::TestWorld t;
    std::shared_ptr<engine::DesktopInputSource> source = std::make_shared<engine::DesktopInputSource>();
    Desktop() { t.world().SetInputSource(source); }
    // Events are pushed in list order before the frame runs. An empty list is an idle frame, in
    // which a key that went down earlier is merely held.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events) source->Push(e);
        t.Frames(1);
    }
};

TEST(KeyMap, MapsTheKeysTheGameNames) {
    // Letters, digits and function keys are tried at both ends of their ranges. The two Enter keys
    // share Return, and keys without a code of their own, such as F13, give None.
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A},       {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
                 {SDLK_9, KeyCode::Alpha9},  {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},
                 {SDLK_LEFT, KeyCode::Left}, {SDLK_DOWN, KeyCode::Down},    {SDLK_ESCAPE, KeyCode::Escape},
                 {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space},
                 {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_F13, KeyCode::None}, {SDLK_CAPSLOCK, KeyCode::None}};
    for (const auto& c : cases) EXPECT_EQ(engine::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(DesktopInput, LeftMouseIsThePrimaryPointerWithYUp) {
    Desktop d;
    // The flipped y below is worked out from this height, so a different one stops the test here.
    ASSERT_EQ(engine::Screen::height(), 1140);
    d.Frame({MouseButton(true, 100, 40)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A mouse pixel is reported at its centre: 100 becomes 100.5, and 40 from the top becomes 1140
    // - 40.5 = 1099.5 from the bottom.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.5f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 1140 - 40.5f);
    d.Frame({MouseButton(false, 100, 40)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Other buttons and the mouse events SDL makes up from touches don't press the pointer.
    d.Frame({MouseButton(true, 10, 10, SDL_BUTTON_RIGHT), MouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(DesktopInput, KeyboardKeysGoDownAndUp) {
    Desktop d;
    d.Frame({Key(true, SDLK_LEFT)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Left));
    // Nothing new arrives from SDL in this frame, so the key must stay held until its own up
    // event.
    d.Frame({});
    EXPECT_TRUE(Input::GetKey(KeyCode::Left));
    d.Frame({Key(false, SDLK_LEFT)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Left));
}

TEST(DesktopInput, OnlyTheFirstFingerDrivesThePointer) {
    Desktop d;
    // Finger 7 lands at x 0.25 * 540 = 135 and, with y turned over, (1 - 0.75) * 1140 = 285.
    d.Frame({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.25f * 540);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 0.25f * 1140);
    // A second finger taps within one frame while the first is down: it may neither move the
    // pointer nor release it.
    d.Frame({Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f), Finger(SDL_FINGERUP, 8, 0.9f, 0.1f)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.25f * 540);
    d.Frame({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(DesktopInput, StickLeansAndTriggersHoldPadKeysPastTheDeadZone) {
    Desktop d;
    // The same state the source feeds; the last checks set its axes directly, without SDL events.
    auto& state = Input::State();
    // Rows run in order on one stick. The swing from 32767 straight to -20000 has no centre
    // reading between, so the right key must be let go as the left one is taken.
    const struct {
        Uint8 axis;
        Sint16 value;
        KeyCode held;  // None: nothing held
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, KeyCode::None},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, KeyCode::PadStickRight},
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, KeyCode::PadStickLeft},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, KeyCode::None},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, KeyCode::PadStickUp},  // SDL's y points down
        {SDL_CONTROLLER_AXIS_LEFTY, 0, KeyCode::None},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000, KeyCode::PadRightTrigger},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, KeyCode::None},
    };
    // PadStickDown is never expected; it is listed so that a y axis read the wrong way round would
    // show up.
    const KeyCode all[] = {KeyCode::PadStickLeft, KeyCode::PadStickRight, KeyCode::PadStickUp, KeyCode::PadStickDown,
                           KeyCode::PadRightTrigger};
    for (const auto& c : cases) {
        d.Frame({Axis(c.axis, c.value)});
        // Every key in the list is checked after each row, so a key left over from an earlier row
        // fails too.
        for (KeyCode k : all) EXPECT_EQ(Input::GetKey(k), k == c.held) << engine::KeyName(k) << " after axis " << int(c.axis) << " = " << c.value;
    }
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the stick no longer drives the pointer";

    // The stick's value rises from 0 at the dead zone's edge, without a jump, to a length of 1.
    state.SetPadAxis(engine::PadAxis::LeftX, state.padDeadZone + 0.01f);
    EXPECT_NEAR(state.padStick().x, 0, 0.02f);
    // Both axes at 0.8 give a raw length of about 1.13, which has to be brought back to 1.
    state.SetPadAxis(engine::PadAxis::LeftX, 0.8f);
    state.SetPadAxis(engine::PadAxis::LeftY, 0.8f);
    EXPECT_NEAR(std::hypot(state.padStick().x, state.padStick().y), 1.f, 1e-4f);
    EXPECT_EQ(state.lastDevice(), engine::InputDevice::Gamepad);
}

TEST(DesktopInput, ControllerButtonsArePadKeys) {
    Desktop d;
    d.Frame({Button(true, SDL_CONTROLLER_BUTTON_START), Button(true, SDL_CONTROLLER_BUTTON_A),
             Button(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::PadStart));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::PadSouth));
    EXPECT_TRUE(Input::GetKey(KeyCode::PadLeft));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "what a button does is the game's binding";
    // The shoulder button goes down and up in the same frame, so reading only the final state
    // would miss it.
    d.Frame({Button(false, SDL_CONTROLLER_BUTTON_START), Button(true, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
             Button(false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::PadStart));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::PadLeftShoulder)) << "a quick press is still seen";
    EXPECT_EQ(Input::State().lastDevice(), engine::InputDevice::Gamepad);
    // A and the d-pad are still held, yet one key press is enough to make the keyboard the last
    // device.
    d.Frame({Key(true, SDLK_q)});
    EXPECT_EQ(Input::State().lastDevice(), engine::InputDevice::Keyboard);
}

// Writes to a log it does not own and does not check for null, so log must be set before the first
// focus or pause event.
struct AppStateRecorder : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
};

TEST(DesktopInput, FocusAndMinimiseReachBehavioursAndReleaseHeldInput) {
    // Declared before the world so that it outlives the recorder that points to it.
    std::vector<std::string> log;
    Desktop d;
    d.t.Make<AppStateRecorder>("rec")->log = &log;
    d.Frame({Key(true, SDLK_SPACE), MouseButton(true, 5, 5)});
    // No key or button release is sent: the ups checked below have to come from the loss of focus
    // itself.
    d.Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(engine::Application::isFocused);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space)) << "a key held while focus leaves must not stick";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Focus is already lost and the minimise comes twice; the exact log at the end allows one blur
    // and one pause.
    d.Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
             WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    d.Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST(DesktopInput, ResizeAndCloseReachScreenAndApplication) {
    Desktop d;
    SDL_Event resize = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    // For a size change SDL puts the new width in data1 and the height in data2.
    resize.window.data1 = 300;
    resize.window.data2 = 600;
    d.Frame({resize});
    EXPECT_EQ(engine::Screen::width(), 300);
    EXPECT_EQ(Input::State().screenHeight(), 600);
    // The flag is static, so this shows that the quit event, and not something earlier, sets it.
    EXPECT_FALSE(engine::Application::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    d.Frame({quit});
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace

/*
 * Translates SDL events into key, pointer and pad state, and window events into focus, pause and
 * size changes. Sample drives it: it brings the screen size up to date, feeds queued and then
 * polled events through Handle, and reports the pad count. Mouse and finger share one pointer
 * through mouseHeld_ and fingerHeld_, and the buttons of all open pads go to the same key state.
 * active_ holds the instance id of the pad last clearly used, which steers rumble and decides
 * whether losing a pad is reported as losing the active one.
 */
#include "platform/window/desktop_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/window/key_map.h"
#include "platform/window/screenshot.h"
#include "platform/window/window.h"

namespace engine {

namespace {

constexpr float kAxisMax = 32767.f;

}  // namespace

DesktopInputSource::DesktopInputSource(Window* window) : window_(window) {
    // No InputState exists here yet, so null is passed and the pad count goes unreported until the
    // end of the first Sample.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Controllers plugged in before start-up also arrive as "added" events; open the rest now.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i, nullptr);
    }
}

DesktopInputSource::~DesktopInputSource() {
    for (auto* c : controllers_) SDL_GameControllerClose(c);
}

void DesktopInputSource::Sample(InputState& state, double) {
    if (window_) window_->SyncScreenSize();  // a new World resets Screen to its defaults
    for (const SDL_Event& e : pushed_) Handle(e, state);
    pushed_.clear();
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, state);
    }
    state.SetPadsConnected(controllerCount());
}

Vector2 DesktopInputSource::ToPixels(int x, int y) const {
    // SDL reports window points from the top-left; the engine wants drawable pixels from the
    // bottom-left (they differ on high-DPI displays).
    float scale = 1.f;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->native(), &ww, &wh);
        if (ww > 0) scale = float(window_->drawableWidth()) / float(ww);
    }
    // The half aims at the middle of the point. At scale 2 and a screen height of 1200, the window
    // point (10, 0) becomes x = 10.5 * 2 = 21 and y = 1200 - 1 = 1199.
    return {(x + 0.5f) * scale, Screen::height() - (y + 0.5f) * scale};
}

void DesktopInputSource::Handle(const SDL_Event& e, InputState& state) {
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window, state); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            KeyCode key = KeyFromSdl(e.key.keysym.sym);
            if (key == KeyCode::None) break;
            // There is no break after this, so F12 still reaches the game as a key. Repeats are
            // skipped to take one screenshot per press, however long it is held.
            if (down && !e.key.repeat && key == KeyCode::F12 && window_)
                window_->RequestScreenshot(DefaultScreenshotPath().string());
            // F11 and Alt+Enter switch full screen; Alt+Enter is not also an Enter for the game.
            const bool altEnter = key == KeyCode::Return && (e.key.keysym.mod & KMOD_ALT);
            if ((key == KeyCode::F11 || altEnter) && window_) {
                if (down && !e.key.repeat) window_->ToggleFullScreen();
                if (altEnter) break;
            }
            state.SetKey(key, down);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch is handled as fingers
            if (!fingerHeld_) state.SetPointerPosition(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
            // The position is set before the button state, so a press is never paired with the
            // place the pointer was before.
            state.SetPointerPosition(ToPixels(e.button.x, e.button.y));
            UpdatePointer(state);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = e.tfinger;
            // The first finger down owns the pointer until it lifts. A second finger is ignored
            // throughout, and stays ignored after the first lifts until it touches down again.
            if (e.type == SDL_FINGERDOWN && !fingerHeld_) {
                fingerHeld_ = true;
                finger_ = f.fingerId;
            }
            if (!fingerHeld_ || f.fingerId != finger_) break;  // only the first finger is the pointer
            // SDL gives finger positions as fractions of the window from the top: y = 0.25 on a
            // height of 800 becomes 600 from the bottom.
            state.SetPointerPosition({f.x * Screen::width(), (1.f - f.y) * Screen::height()});
            if (e.type == SDL_FINGERUP) fingerHeld_ = false;
            UpdatePointer(state);
            break;
        }
        // SDL puts a device index in which for "added" but an instance id for "removed", hence the
        // different parameters of the two methods.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which, &state); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which, state); break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it
            // back.
            const float v = std::clamp(e.caxis.value / kAxisMax, -1.f, 1.f);
            // A stick at rest reads a little off centre: only a clear push makes a pad the active one.
            if (std::abs(v) > 0.5f) active_ = e.caxis.which;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: state.SetPadAxis(PadAxis::LeftX, v); break;
                case SDL_CONTROLLER_AXIS_LEFTY: state.SetPadAxis(PadAxis::LeftY, -v); break;  // SDL's y points down
                case SDL_CONTROLLER_AXIS_RIGHTX: state.SetPadAxis(PadAxis::RightX, v); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: state.SetPadAxis(PadAxis::RightY, -v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: state.SetPadAxis(PadAxis::LeftTrigger, v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: state.SetPadAxis(PadAxis::RightTrigger, v); break;
                default: break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) active_ = e.cbutton.which;
            state.SetKey(PadKeyFromSdl(e.cbutton.button), down);
            break;
        }
        default: break;
    }
}

void DesktopInputSource::HandleWindowEvent(const SDL_WindowEvent& e, InputState& state) {
    World* world = World::currentOrNull();
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Key and button releases that happen while another window has the focus may never
            // arrive here, so everything held is let go now.
            if (!focused) ReleaseAll(state);
            if (Application::isFocused == focused) break;
            Application::isFocused = focused;
            if (world) world->SendApplicationFocus(focused);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            if (minimised_) break;
            minimised_ = true;
            ReleaseAll(state);
            if (world) world->SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // These events also come without a minimise before them, such as when the window is
            // first shown. The flag makes each resume match one earlier pause.
            if (!minimised_) break;
            minimised_ = false;
            if (world) world->SendApplicationPause(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window_) {
                window_->SyncScreenSize();
            } else if (e.data1 > 0 && e.data2 > 0) {
                Screen::SetSize(e.data1, e.data2);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
    }
}

// The pointer stays down while either source holds it, so lifting a finger does not end a mouse
// press.
void DesktopInputSource::UpdatePointer(InputState& state) { state.SetPointer(mouseHeld_ || fingerHeld_); }

void DesktopInputSource::ReleaseAll(InputState& state) {
    for (int k = 1; k < kKeyCount; ++k) state.SetKey(static_cast<KeyCode>(k), false);
    mouseHeld_ = fingerHeld_ = false;
    state.ReleasePad();
    state.SetPointer(false);
}

void DesktopInputSource::OpenController(int deviceIndex, InputState* state) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad opened by the constructor can be announced again as "added". Comparing instance ids
    // keeps it from being listed twice, which would also rumble it twice.
    for (auto* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
    if (auto* c = SDL_GameControllerOpen(deviceIndex)) {
        controllers_.push_back(c);
        if (state) state->SetPadsConnected(controllerCount());
        Debug::Log(std::string("controller connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
    }
}

void DesktopInputSource::CloseController(int instanceId, InputState& state) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instanceId) continue;
        SDL_GameControllerClose(*it);
        controllers_.erase(it);
        state.SetPadsConnected(controllerCount());
        // Buttons held on the pad that went away must not stay held.
        state.ReleasePad();
        // Only losing the pad in use is noted. With active_ back at -1, rumble goes to every open
        // pad until one is used again.
        if (instanceId == active_) {
            active_ = -1;
            state.NoteActivePadLost();
        }
        Debug::Log("controller disconnected");
        return;
    }
}

bool DesktopInputSource::SetRumble(float low, float high, int milliseconds) {
    // Maps 0..1 to the 16-bit motor range, so 0.5 gives 32767.5, rounded to 32768. Non-finite
    // values become 0 first, because clamp would let a NaN through.
    auto motor = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 0xFFFF)); };
    // Clamped while still signed, since a negative duration would turn into a huge unsigned one.
    Uint32 ms = static_cast<Uint32>(std::clamp(milliseconds, 0, 5000));
    bool any = false;
    for (auto* c : controllers_) {
        if (active_ >= 0 && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != active_) continue;
        // SDL returns 0 on success, so the result is true when at least one pad accepted, and
        // false when none is open.
        any |= SDL_GameControllerRumble(c, motor(low), motor(high), ms) == 0;
    }
    return any;
}

}  // namespace engine

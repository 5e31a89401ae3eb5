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
enum Dpad { DpadLeft, DpadRight, DpadUp, DpadDown };

}  // namespace

DesktopInputSource::DesktopInputSource(Window* window) : window_(window) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Controllers plugged in before start-up also arrive as "added" events; open the rest now.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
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
    ApplyThumb(state);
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
            if (!fingerHeld_ && !thumbHeld_) state.SetPointerPosition(ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
            state.SetPointerPosition(ToPixels(e.button.x, e.button.y));
            UpdatePointer(state);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto& f = e.tfinger;
            if (e.type == SDL_FINGERDOWN && !fingerHeld_) {
                fingerHeld_ = true;
                finger_ = f.fingerId;
            }
            if (!fingerHeld_ || f.fingerId != finger_) break;  // only the first finger is the pointer
            state.SetPointerPosition({f.x * Screen::width(), (1.f - f.y) * Screen::height()});
            if (e.type == SDL_FINGERUP) fingerHeld_ = false;
            UpdatePointer(state);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: {
            float v = std::clamp(e.caxis.value / kAxisMax, -1.f, 1.f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -v;  // SDL's y points down
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, state); break;
        default: break;
    }
}

void DesktopInputSource::HandleWindowEvent(const SDL_WindowEvent& e, InputState& state) {
    World* world = World::currentOrNull();
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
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

void DesktopInputSource::HandleButton(uint8_t button, bool down, InputState& state) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_START: state.SetKey(KeyCode::Escape, down); break;
        case SDL_CONTROLLER_BUTTON_A: state.SetKey(KeyCode::Return, down); break;
        case SDL_CONTROLLER_BUTTON_B: state.SetKey(KeyCode::Escape, down); break;  // back
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            if (down && onSwipe) onSwipe(-1);
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            if (down && onSwipe) onSwipe(+1);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad_[DpadLeft] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad_[DpadRight] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad_[DpadUp] = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad_[DpadDown] = down; break;
        default: break;
    }
}

bool DesktopInputSource::ThumbPosition(Vector2 stick, int w, int h, Vector2& out) const {
    float mag = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (mag <= deadZone || mag <= 0.f) return false;
    // Rescale past the dead zone so the thumb starts moving from the centre, not with a jump.
    float reach = std::min(1.f, (mag - deadZone) / std::max(1e-6f, 1.f - deadZone));
    float k = reach / mag * thumbReach * float(w);
    out = {w * 0.5f + stick.x * k, h * 0.5f + stick.y * k};
    return true;
}

void DesktopInputSource::ApplyThumb(InputState& state) {
    Vector2 stick = stick_;
    // The d-pad pushes the stick fully in its direction.
    float dx = float(dpad_[DpadRight]) - float(dpad_[DpadLeft]);
    float dy = float(dpad_[DpadUp]) - float(dpad_[DpadDown]);
    if (dx != 0.f || dy != 0.f) stick = {dx, dy};
    Vector2 at;
    thumbHeld_ = ThumbPosition(stick, Screen::width(), Screen::height(), at);
    if (thumbHeld_) state.SetPointerPosition(at);
    UpdatePointer(state);
}

void DesktopInputSource::UpdatePointer(InputState& state) { state.SetPointer(mouseHeld_ || fingerHeld_ || thumbHeld_); }

void DesktopInputSource::ReleaseAll(InputState& state) {
    for (int k = 1; k < kKeyCount; ++k) state.SetKey(static_cast<KeyCode>(k), false);
    mouseHeld_ = fingerHeld_ = thumbHeld_ = false;
    stick_ = {0, 0};
    std::fill(std::begin(dpad_), std::end(dpad_), false);
    state.SetPointer(false);
}

void DesktopInputSource::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
    if (auto* c = SDL_GameControllerOpen(deviceIndex)) {
        controllers_.push_back(c);
        Debug::Log(std::string("controller connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
    }
}

void DesktopInputSource::CloseController(int instanceId) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instanceId) continue;
        SDL_GameControllerClose(*it);
        controllers_.erase(it);
        stick_ = {0, 0};
        std::fill(std::begin(dpad_), std::end(dpad_), false);
        Debug::Log("controller disconnected");
        return;
    }
}

bool DesktopInputSource::SetRumble(float low, float high, int milliseconds) {
    auto motor = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 0xFFFF)); };
    Uint32 ms = static_cast<Uint32>(std::clamp(milliseconds, 0, 5000));
    bool any = false;
    for (auto* c : controllers_) any |= SDL_GameControllerRumble(c, motor(low), motor(high), ms) == 0;
    return any;
}

}  // namespace engine

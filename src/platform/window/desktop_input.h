#pragma once
// DesktopInputSource: window events, mouse, touch, keyboard and game controllers into the engine's
// input state, once per frame (the World calls Sample at step 1 of its frame).
//
// - Left mouse button and the first finger drive the primary pointer (pixels, origin bottom-left).
// - Keys map to KeyCode; F12 also asks the window for a screenshot into <data dir>/screenshots/;
//   F11 and Alt+Enter toggle the window's full screen.
// - Game controllers (hot-plugged) feed the Pad* keys and the axes of the state (InputState::
//   SetPadAxis); what the buttons do is the game's bindings. The controller used last is the active
//   one: it rumbles, and when it is unplugged the state reports activePadLostThisFrame() and its
//   buttons are released.
// - Focus and minimise reach the World as SendApplicationFocus / SendApplicationPause; losing focus
//   releases every held key and the pointer so nothing sticks. Closing the window asks the
//   application to quit; a resize updates Screen.
#include <SDL_events.h>

#include <vector>

#include "platform/core/input.h"
#include "platform/math/vector2.h"

struct _SDL_GameController;

namespace engine {

class Window;

class DesktopInputSource : public InputSource {
public:
    // `window` (may be null) gets screenshot requests and size updates; it must outlive the source.
    explicit DesktopInputSource(Window* window = nullptr);
    ~DesktopInputSource() override;
    DesktopInputSource(const DesktopInputSource&) = delete;
    DesktopInputSource& operator=(const DesktopInputSource&) = delete;

    // Handles the events pushed with Push, then every pending SDL event.
    void Sample(InputState& state, double unscaledTime) override;
    // Queues an event for the next Sample (tests, and anything that synthesises input).
    void Push(const SDL_Event& event) { pushed_.push_back(event); }

    // Rumbles the active controller (every connected one before any was used): motor strengths
    // clamped to 0..1, duration to 0..5000 ms. False when no controller could rumble.
    bool SetRumble(float low, float high, int milliseconds);
    int controllerCount() const { return static_cast<int>(controllers_.size()); }
    // The SDL instance id of the controller used last, or -1.
    int activeController() const { return active_; }

private:
    void Handle(const SDL_Event& e, InputState& state);
    void HandleWindowEvent(const SDL_WindowEvent& e, InputState& state);
    void ReleaseAll(InputState& state);
    void UpdatePointer(InputState& state);
    Vector2 ToPixels(int x, int y) const;
    void OpenController(int deviceIndex, InputState* state);
    void CloseController(int instanceId, InputState& state);

    Window* window_;
    std::vector<SDL_Event> pushed_;
    std::vector<_SDL_GameController*> controllers_;
    bool mouseHeld_ = false;
    bool fingerHeld_ = false;
    long long finger_ = 0;
    bool minimised_ = false;
    int active_ = -1;
};

}  // namespace engine

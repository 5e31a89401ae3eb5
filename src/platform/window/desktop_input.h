#pragma once
// DesktopInputSource: window events, mouse, touch, keyboard and game controllers into the engine's
// input state, once per frame (the World calls Sample at step 1 of its frame).
//
// - Left mouse button and the first finger drive the primary pointer (pixels, origin bottom-left).
// - Keys map to KeyCode; F12 also asks the window for a screenshot into <data dir>/screenshots/;
//   F11 and Alt+Enter toggle the window's full screen.
// - A game controller's left stick or d-pad is a virtual thumb: while the stick is out of the dead
//   zone the pointer is held at the screen centre, offset by the stick (so lane steering works from
//   the stick); back inside the dead zone the pointer is released. Start is Escape, the south button
//   Return, the shoulder buttons call onSwipe(-1 left / +1 right). Controllers are hot-plugged.
// - Focus and minimise reach the World as SendApplicationFocus / SendApplicationPause; losing focus
//   releases every held key and the pointer so nothing sticks. Closing the window asks the
//   application to quit; a resize updates Screen.
#include <SDL_events.h>

#include <functional>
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

    // Handles the events pushed with Push, then every pending SDL event, then the virtual thumb.
    void Sample(InputState& state, double unscaledTime) override;
    // Queues an event for the next Sample (tests, and anything that synthesises input).
    void Push(const SDL_Event& event) { pushed_.push_back(event); }

    // Called with -1 (left shoulder) or +1 (right shoulder) when the button goes down.
    std::function<void(int dir)> onSwipe;

    // Rumbles every connected controller: motor strengths clamped to 0..1, duration to 0..5000 ms.
    // False when no controller could rumble.
    bool SetRumble(float low, float high, int milliseconds);
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

    // Stick magnitude (0..1) below which the stick counts as released.
    float deadZone = 0.25f;
    // How far a fully pushed stick moves the thumb from the centre, as a fraction of screen width.
    float thumbReach = 0.35f;

    // Where the virtual thumb sits for a stick deflection (x right, y up, each -1..1) on a screen of
    // the given size; nullopt-like false when inside the dead zone.
    bool ThumbPosition(Vector2 stick, int screenWidth, int screenHeight, Vector2& out) const;

private:
    void Handle(const SDL_Event& e, InputState& state);
    void HandleWindowEvent(const SDL_WindowEvent& e, InputState& state);
    void HandleButton(uint8_t button, bool down, InputState& state);
    void ApplyThumb(InputState& state);
    void ReleaseAll(InputState& state);
    void UpdatePointer(InputState& state);
    Vector2 ToPixels(int x, int y) const;
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);

    Window* window_;
    std::vector<SDL_Event> pushed_;
    std::vector<_SDL_GameController*> controllers_;
    bool mouseHeld_ = false;
    bool fingerHeld_ = false;
    long long finger_ = 0;
    bool thumbHeld_ = false;
    bool minimised_ = false;
    Vector2 stick_{0, 0};  // -1..1, y up
    bool dpad_[4] = {false, false, false, false};  // left, right, up, down
};

}  // namespace engine

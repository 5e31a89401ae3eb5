#pragma once
// Input state for one frame (keys and the primary pointer) and the static Input API game code reads.
//
// Each frame the loop calls Input::State().BeginFrame(), then lets its sources (window events, a
// gamepad, a script) Sample into the state; game code then reads it through Input. A key or the
// pointer that goes down and up within one sampling still reports "down" this frame and "up" the next,
// so a quick tap is never lost.
#include <array>
#include <vector>

#include "platform/core/keycode.h"
#include "platform/math/vector2.h"

namespace engine {

// What the player used last: prompts and focus highlights follow it.
enum class InputDevice { Pointer, Keyboard, Gamepad };

// A game controller's analogue axes: sticks -1..1 (x right, y up), triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class InputState {
public:
    // Clears the per-frame flags and applies releases held back from the previous sampling.
    void BeginFrame();

    void SetKey(KeyCode key, bool down);
    void SetPointer(bool held);
    // Pixels, origin bottom-left, y up.
    void SetPointerPosition(Vector2 position);
    void SetScreenSize(int width, int height);

    bool Key(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool KeyDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
    bool KeyUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }
    bool AnyKeyDown() const { return anyKeyDown_; }

    bool pointerHeld() const { return pointer_.held; }
    bool pointerDown() const { return pointer_.down; }
    bool pointerUp() const { return pointer_.up; }
    Vector2 pointerPosition() const { return pointerPosition_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // The device of the last key, button or pointer press (a moved pointer counts too).
    InputDevice lastDevice() const { return lastDevice_; }
    void SetLastDevice(InputDevice device) { lastDevice_ = device; }

    // Controller axes. Setting the left stick also holds PadStickLeft/Right/Up/Down while the stick
    // leans past `padDeadZone` that way, and a trigger holds PadLeft/RightTrigger past half-way, so
    // sticks and triggers bind and navigate like buttons. Non-finite values read as 0.
    void SetPadAxis(PadAxis axis, float value);
    float padAxis(PadAxis axis) const;
    // The left stick with the dead zone taken out: 0 inside it, then rising smoothly to length 1.
    Vector2 padStick() const;
    // Stick length (0..1) below which the stick counts as centred.
    float padDeadZone = 0.25f;
    // Releases every controller button and centres the axes (a controller went away).
    void ReleasePad();

    // Controllers connected now, and whether the one in use went away this frame.
    int padsConnected() const { return padsConnected_; }
    void SetPadsConnected(int count) { padsConnected_ = count; }
    void NoteActivePadLost() { padLost_ = true; }
    bool activePadLostThisFrame() const { return padLost_; }

private:
    struct Button {
        bool held = false, down = false, up = false, releasePending = false;
    };
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    std::array<bool, kKeyCount> held_{}, down_{}, up_{};
    std::vector<KeyCode> pendingReleases_;
    bool anyKeyDown_ = false;
    Button pointer_;
    Vector2 pointerPosition_{0, 0};
    int screenWidth_ = 540, screenHeight_ = 1140;
    InputDevice lastDevice_ = InputDevice::Pointer;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};
    int padsConnected_ = 0;
    bool padLost_ = false;
};

// The process-wide input state, read the way game code expects.
struct Input {
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Button 0 is the primary pointer (mouse or finger); other buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left, y up.
    static Vector2 mousePosition();
    // 1 while the pointer is held, else 0.
    static int touchCount();
    // True in the frame any key or the pointer went down.
    static bool anyKeyDown();

    static InputState& State();
    // A fresh state (keeping the current screen size); called when a new engine world starts.
    static void Reset();
};

// Something that feeds input into the state once per frame.
class InputSource {
public:
    virtual ~InputSource();
    virtual void Sample(InputState& state, double unscaledTime) = 0;
};

// Input queued by tests, applied in order at the next Sample.
class MemoryInputSource : public InputSource {
public:
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down and up in the same sampling: down this frame, up the next.
    void Press(KeyCode key);
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp();

    void Sample(InputState& state, double unscaledTime) override;

private:
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
    struct Event {
        Kind kind;
        KeyCode key = KeyCode::None;
        Vector2 position{0, 0};
    };
    std::vector<Event> queue_;
};

}  // namespace engine

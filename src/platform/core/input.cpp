/*
 * Turns raw key, pointer and controller changes into held, down and up flags that stay steady for
 * a frame. BeginFrame has to run before the sources sample, since it clears the last frame's edges
 * and carries out releases that were held back. Sources then call the setters, and the static
 * Input functions read the result from one shared state. Stick and trigger positions are also
 * turned into key presses, so they pass through the same press and release logic as buttons.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"

namespace engine {

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    anyKeyDown_ = false;
    padLost_ = false;
    // These keys went down and up within the last sampling. They were reported as held for that
    // frame, and their release shows now.
    for (KeyCode key : pendingReleases_) {
        held_[Index(key)] = false;
        up_[Index(key)] = true;
    }
    pendingReleases_.clear();

    pointer_.down = false;
    pointer_.up = pointer_.releasePending;
    if (pointer_.releasePending) pointer_.held = false;
    pointer_.releasePending = false;
}

// A press sets held and down. A release in the same frame only joins pendingReleases_: frame 1
// reads down and held, and the next BeginFrame turns that into up and not held. A release in a
// later frame takes effect at once.
void InputState::SetKey(KeyCode key, bool down) {
    if (!Valid(key)) return;
    size_t i = Index(key);
    auto pending = std::find(pendingReleases_.begin(), pendingReleases_.end(), key);
    if (down) {
        if (pending != pendingReleases_.end()) {
            pendingReleases_.erase(pending);  // down, up, down again: it is simply still held
            return;
        }
        if (held_[i]) return;  // key repeat
        held_[i] = down_[i] = true;
        anyKeyDown_ = true;
        lastDevice_ = IsPadKey(key) ? InputDevice::Gamepad : InputDevice::Keyboard;
    } else {
        // A release without a press gives no up flag, and a second release in the same frame is
        // not queued twice.
        if (!held_[i] || pending != pendingReleases_.end()) return;
        if (down_[i]) {
            pendingReleases_.push_back(key);  // keep the press visible for this frame
        } else {
            held_[i] = false;
            up_[i] = true;
        }
    }
}

// Follows the same rules as SetKey, with the releasePending flag standing in for the list because
// there is just one pointer.
void InputState::SetPointer(bool held) {
    Button& p = pointer_;
    if (held) {
        if (p.releasePending) {
            p.releasePending = false;
            return;
        }
        if (p.held) return;
        p.held = p.down = true;
        anyKeyDown_ = true;
        lastDevice_ = InputDevice::Pointer;
    } else {
        if (!p.held || p.releasePending) return;
        if (p.down) {
            p.releasePending = true;
        } else {
            p.held = false;
            p.up = true;
        }
    }
}

void InputState::SetPointerPosition(Vector2 position) {
    // Only a real change of position counts, so a source that repeats the same position every
    // frame does not take lastDevice away from the keyboard or gamepad.
    if (position.x != pointerPosition_.x || position.y != pointerPosition_.y) lastDevice_ = InputDevice::Pointer;
    pointerPosition_ = position;
}

void InputState::SetPadAxis(PadAxis axis, float value) {
    const auto i = static_cast<size_t>(axis);
    if (i >= axes_.size()) return;
    // Tested before clamping because std::clamp would let a NaN through, and it would then spoil
    // the stick length.
    axes_[i] = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
    auto hold = [this](KeyCode key, bool on) {
        if (on != Key(key)) SetKey(key, on);
    };
    switch (axis) {
        case PadAxis::LeftX:
        case PadAxis::LeftY: {
            // A direction holds while the stick leans mostly that way, past the dead zone.
            const Vector2 s{axes_[0], axes_[1]};
            // Both stick axes are judged together whichever one changed. At (0.6, -0.5) the length
            // is about 0.78, past the default 0.25, and x is the larger, so only PadStickRight is
            // held; an exact diagonal counts as horizontal.
            const bool out = std::sqrt(s.x * s.x + s.y * s.y) > padDeadZone;
            const bool horizontal = std::abs(s.x) >= std::abs(s.y);
            hold(KeyCode::PadStickLeft, out && horizontal && s.x < 0);
            hold(KeyCode::PadStickRight, out && horizontal && s.x > 0);
            hold(KeyCode::PadStickUp, out && !horizontal && s.y > 0);
            hold(KeyCode::PadStickDown, out && !horizontal && s.y < 0);
            break;
        }
        case PadAxis::LeftTrigger: hold(KeyCode::PadLeftTrigger, axes_[i] > 0.5f); break;
        case PadAxis::RightTrigger: hold(KeyCode::PadRightTrigger, axes_[i] > 0.5f); break;
        default: break;
    }
}

float InputState::padAxis(PadAxis axis) const {
    const auto i = static_cast<size_t>(axis);
    return i < axes_.size() ? axes_[i] : 0.f;
}

// With a dead zone of 0.25, a stick at (0.625, 0) gives (0.625 - 0.25) / 0.75 = 0.5. A corner
// reading of (1, 1) has length 1.41, so its reach is capped at 1 and the result is about (0.71,
// 0.71).
Vector2 InputState::padStick() const {
    const Vector2 s{axes_[0], axes_[1]};
    const float mag = std::sqrt(s.x * s.x + s.y * s.y);
    // The upper limit keeps 1 - dead above zero for the division below. The lower one makes a
    // centred stick return early, before anything is divided by its length of 0.
    const float dead = std::clamp(padDeadZone, 0.f, 0.95f);
    if (mag <= dead) return {0, 0};
    // Rescaled past the dead zone so the output starts at 0 instead of jumping.
    const float reach = std::min(1.f, (mag - dead) / (1.f - dead));
    return {s.x / mag * reach, s.y / mag * reach};
}

// Covers every code from PadSouth to the end of KeyCode, so a key added after PadSouth is released
// here too. Going through SetKey gives held buttons their normal up report, one frame later if
// they were pressed in this one.
void InputState::ReleasePad() {
    for (int k = static_cast<int>(KeyCode::PadSouth); k < kKeyCount; ++k) SetKey(static_cast<KeyCode>(k), false);
    axes_.fill(0.f);
}

void InputState::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

namespace {
// Built on first use, so it is ready even if another file's static initialiser reads input.
InputState& GlobalState() {
    static InputState state;
    return state;
}
}  // namespace

InputState& Input::State() { return GlobalState(); }

// Assigns into the same object, so references from State() stay valid. Settings go back to their
// defaults too, including padDeadZone and the count of connected controllers.
void Input::Reset() {
    GlobalState() = InputState{};
    GlobalState().SetScreenSize(Screen::width(), Screen::height());
}

bool Input::GetKey(KeyCode key) { return State().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().KeyUp(key); }
bool Input::GetMouseButton(int button) { return button == 0 && State().pointerHeld(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pointerDown(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().pointerUp(); }
Vector2 Input::mousePosition() { return State().pointerPosition(); }
int Input::touchCount() { return State().pointerHeld() ? 1 : 0; }
bool Input::anyKeyDown() { return State().AnyKeyDown(); }

InputSource::~InputSource() = default;

void MemoryInputSource::KeyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, key}); }
void MemoryInputSource::KeyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, key}); }
void MemoryInputSource::Press(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}
void MemoryInputSource::PointerDown(Vector2 position) { queue_.push_back({Kind::PointerDown, KeyCode::None, position}); }
void MemoryInputSource::PointerMove(Vector2 position) { queue_.push_back({Kind::PointerMove, KeyCode::None, position}); }
void MemoryInputSource::PointerUp() { queue_.push_back({Kind::PointerUp}); }

// Order matters because SetKey judges each event by those before it: down, up, down of one key in
// a single sampling ends as one press that is still held. Clearing the queue afterwards delivers
// each event once.
void MemoryInputSource::Sample(InputState& state, double /*unscaledTime*/) {
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Kind::KeyDown: state.SetKey(e.key, true); break;
            case Kind::KeyUp: state.SetKey(e.key, false); break;
            case Kind::PointerDown:
                state.SetPointerPosition(e.position);
                state.SetPointer(true);
                break;
            case Kind::PointerMove: state.SetPointerPosition(e.position); break;
            case Kind::PointerUp: state.SetPointer(false); break;
        }
    }
    queue_.clear();
}

}  // namespace engine

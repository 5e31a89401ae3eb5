#pragma once
// UiNavigation: moving through the UI by keyboard and controller, and showing the state of every
// control (hover, press, focus) to the player. A World service; runs in the Input phase after the
// pointer events, so game code sees this frame's presses in Update.
//
// - Candidates are the controls a player could press now: navigable, active, interactable, visible
//   (their groups' alpha above 0.05, a rect on screen), reachable by the pointer, and not covered:
//   the top-most graphic at the control's centre belongs to it. So a dialog or a dimmed panel over
//   a screen takes the focus with it, without any screen telling the navigation what is on top.
// - While the player uses the keyboard or a controller, the focus always rests on a candidate: when
//   the focused control stops being one (its screen closed or was covered), the focus goes to the
//   candidate with the highest focusPriority, then the first in reading order.
// - up/down/left/right move to the nearest candidate that way (none that way: the focus stays);
//   next/previous walk the reading order and wrap; submit clicks the focused button; cancel clicks
//   the top-most visible cancel button (Button::isCancel) and reports it as handled, so a back key
//   closes the top dialog before anything else reads it.
// - The focused control's target graphic is brightened and the renderer draws a ring around it
//   while focus is shown (the keyboard or a controller was used last); the control under a resting
//   mouse is brightened; a control being pressed (pointer held on it, or just pressed by key) is
//   darkened.
#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace engine {

class Graphic;
class Selectable;

class UiNavigation : public WorldService {
public:
    // One frame's navigation requests.
    struct Commands {
        bool up = false, down = false, left = false, right = false;
        bool next = false, previous = false;
        bool submit = false, cancel = false;
    };

    UiNavigation();
    ~UiNavigation() override;
    static UiNavigation& Current();
    static UiNavigation* Find();

    // Where this frame's requests come from. The default reads the arrow keys, Tab (with Shift:
    // previous), Return and Space, Escape, and the controller's d-pad, south and east buttons; the
    // game replaces it with its bindings.
    std::function<Commands()> commands;
    static Commands DefaultCommands();

    // Off while a screen uses left and right itself (the map steps between levels with them): the
    // focus then moves only up and down and by next/previous.
    bool leftRightMoveFocus = true;
    // On while a screen listens for a key to bind: no key moves, presses or cancels anything.
    bool suspended = false;

    Selectable* focused() const { return focused_.get(); }
    // Moves the focus (null clears it).
    void Focus(Selectable* control);
    // The focus is shown: the keyboard or a controller was used last.
    bool showFocus() const;
    // A cancel button was pressed this frame by the back key.
    bool cancelHandled() const { return cancelHandled_; }
    // A button was pressed this frame by the submit key.
    bool submitHandled() const { return submitHandled_; }

    // The current candidates in draw order (bottom-most first).
    std::vector<Selectable*> Candidates() const;
    bool IsCandidate(const Selectable& control) const;
    // The candidates in reading order: top row first, left to right.
    static std::vector<Selectable*> ReadingOrder(std::vector<Selectable*> controls);
    // The nearest of `controls` from `from` in a direction (x right, y up); null when none lies that way.
    static Selectable* Nearest(const Selectable& from, Vector2 direction, const std::vector<Selectable*>& controls);

    // Tints, as multipliers of the target graphic's colour.
    static constexpr Color kHoverTint{1.18f, 1.18f, 1.18f, 1.f};
    static constexpr Color kPressTint{0.7f, 0.7f, 0.7f, 1.f};
    static constexpr Color kFocusTint{1.12f, 1.12f, 1.12f, 1.f};
    // How long a key press shows as a press, in seconds of unscaled time.
    static constexpr float kKeyPressShown = 0.15f;

private:
    void Step();
    void Navigate(const Commands& c);
    void ShowStates();
    Selectable* DefaultFocus(const std::vector<Selectable*>& candidates) const;

    World::HookId hook_ = 0;
    Ref<Selectable> focused_;
    Ref<Selectable> keyPressed_;
    float keyPressTimer_ = 0;
    std::vector<Ref<Graphic>> tinted_;
    bool cancelHandled_ = false, submitHandled_ = false;
};

}  // namespace engine

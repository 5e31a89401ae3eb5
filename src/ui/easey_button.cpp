/*
 * A press sets a class-wide flag and a countdown; Update() clears the flag when the countdown runs
 * out.
 */
#include "ui/easey_button.h"

#include "haptics/haptic_man.h"
#include "ui/host_links.h"

void EaseyButton::Start() {
    gameObject().SetActive(false);
    menus::OnClick(lowerLeft, this, [this] { OnLowerLeftPressed(); });
}

void EaseyButton::OnLowerLeftPressed() {
    LowerLeftWasPressed = true;
    resetLowerLeft = 2;
    HapticMan::ButtonPress();
}

void EaseyButton::Update() {
    // Tests the value before the decrement: 2 keeps the flag, 1 clears it.
    const int before = resetLowerLeft--;
    if (before <= 1) LowerLeftWasPressed = false;
}

#include "ui/easey_button.h"

#include "haptics/haptic_man.h"
#include "ui/host_links.h"

// The object stays active (it draws nothing): the flag's two-frame reset runs in its Update, and
// an inactive object would leave the flag raised for good.
void EaseyButton::Start() {
    menus::OnClick(lowerLeft, this, [this] { OnLowerLeftPressed(); });
}

void EaseyButton::OnLowerLeftPressed() {
    LowerLeftWasPressed = true;
    resetLowerLeft = 2;
    HapticMan::ButtonPress();
}

void EaseyButton::Update() {
    if (resetLowerLeft <= 1) LowerLeftWasPressed = false;
    if (resetLowerLeft > 0) --resetLowerLeft;
}

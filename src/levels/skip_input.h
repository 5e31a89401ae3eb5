#pragma once
// The presses that skip a cutscene or the credits: a click or a tap that lands on no button (a
// press on the pause button pauses instead), Space, or Return (the gamepad's south button). Escape
// (the pad's Start and east buttons) skips too where the scene has no pause menu to open.
namespace skip_input {

bool Pressed(bool escapeSkips);

}  // namespace skip_input

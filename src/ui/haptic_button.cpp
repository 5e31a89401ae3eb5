/*
 * Subscribes a handler to the button on its own object, so that each click triggers a haptic and a
 * sound.
 */
#include "ui/haptic_button.h"

#include "audio/audio_man.h"
#include "haptics/haptic_man.h"
#include "ui/host_links.h"

void HapticButton::Awake() {
    btn = GetComponent<engine::Button>();
    menus::OnClick(btn, this, [this] { OnPressed(); });
}

void HapticButton::OnPressed() {
    HapticMan::ButtonPress();
    AudioMan::Play(AudioEvent::UI_Button_Click, gameObject(), 1);
}

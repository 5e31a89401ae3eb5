#pragma once
// VeltraServiceStatusMenu: the overlay that explains why the gesture sensor is unavailable (off in
// settings, air-plane mode, battery saver, an out-of-date service) and pauses the game. It lives on the
// persistent host and takes every status reading the polling bridge gets.
//
// SetState follows one reading late on purpose: the overlay and the pause come from the second
// blocked reading in a row on (and repeat while it lasts), the reason panel from the first; hiding
// comes from the second clear reading in a row on. F1 applies (true, false, true, true), but only in
// a scene with a polling bridge, the only place the overlay's readings and buttons mean anything.
// The overlay closes when its scene goes. A missing panel reference is skipped.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"

class VeltraServiceStatusMenu : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::GameObject> _blockedBySettings;
    engine::Ref<engine::GameObject> _blockedByAirPlaneMode;
    engine::Ref<engine::GameObject> _blockedByBattery;
    engine::Ref<engine::GameObject> _blockedByCountryCode;  // only ever hidden
    engine::Ref<engine::GameObject> _veltraOutOfDate;
    bool _lastState = false;  // the previous reading was all clear
    int32_t _lastStateIndex = 0;

    // One status reading: {sensor on, air-plane mode off, battery saver off, ...}; clear when all true.
    void SetState(const std::vector<bool>& _states);
    void SetVeltraOutOfDate();
    // 1 hides the overlay, any other value pauses and shows it; logged when it changes.
    void DebugState(int state);

    // The overlay is up (alpha 1, blocking and interactable).
    bool showing() const;

    // Hides the overlay and its reasons and forgets the last reading.
    void Close();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOverlay();
    void HideOverlay();
    void HideAllReasons();
    static void PauseGame();
    engine::Event<>::Token sceneChangedToken_ = 0;
};

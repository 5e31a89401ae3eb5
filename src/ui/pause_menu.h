#pragma once
// PauseMenu: pauses and resumes the game.
#include "platform/core/behaviour.h"

class PauseMenu : public engine::Behaviour {
public:
    bool isPaused = false;
    void Pause();
    void UnPause();
};

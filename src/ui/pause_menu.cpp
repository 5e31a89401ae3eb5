#include "ui/pause_menu.h"

#include "framework/time_man.h"

void PauseMenu::Pause() {
    isPaused = true;
    TimeMan::pauseTimescale = 0.f;
}

void PauseMenu::UnPause() {
    isPaused = false;
    TimeMan::pauseTimescale = 1.f;
}

#pragma once
// SDL key codes to the engine's KeyCode.
#include <SDL_keycode.h>

#include "platform/core/keycode.h"

namespace engine {

// KeyCode::None for keys the game does not name.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine

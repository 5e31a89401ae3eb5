#pragma once
// SDL key codes to the engine's KeyCode.
#include <SDL_keycode.h>

#include <cstdint>

#include "platform/core/keycode.h"

namespace engine {

// KeyCode::None for keys the game does not name.
KeyCode KeyFromSdl(SDL_Keycode key);
// An SDL game controller button (SDL_GameControllerButton) to its Pad* key; None for the rest.
KeyCode PadKeyFromSdl(uint8_t button);

}  // namespace engine

/*
 * Translates SDL key codes into KeyCode: runs of neighbouring keys are mapped by offset, single
 * keys by a switch, and a key in neither comes back as None.
 */
#include "platform/window/key_map.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    // Needs KeyCode to keep its letters consecutive, as SDL does: SDLK_c gives A + 2. The digit
    // and function-key lines need the same.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        default: return KeyCode::None;
    }
}

}  // namespace engine

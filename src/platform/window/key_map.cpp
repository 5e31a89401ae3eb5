/*
 * Translates SDL keyboard codes and controller button numbers into one shared set of engine key
 * values. The two functions are independent lookups that keep no state, so they can be called in
 * any order and give the same result for the same input. Keyboard codes pass through three range
 * checks first and then a switch, while buttons go straight to a switch. Input that matches
 * nothing comes back as KeyCode::None, which callers have to expect.
 */
#include "platform/window/key_map.h"

#include <SDL_gamecontroller.h>

namespace engine {

// SDL key codes follow the active keyboard layout, not the physical position, so on a French
// layout the key labelled A gives KeyCode::A although it sits where a US keyboard has Q.
KeyCode KeyFromSdl(SDL_Keycode key) {
    // Works by offset: SDLK_c is 2 past SDLK_a, so it becomes A + 2. This holds only while KeyCode
    // keeps its letters consecutive and in alphabetical order; the digits and F1 to F12 below rely
    // on the same rule.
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
        // Both Enter keys give the same value, so code that sees only the KeyCode cannot tell them
        // apart.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_BACKQUOTE: return KeyCode::Backquote;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        // SDL numbers the keypad 1 to 9 and then 0, so an offset from 0 like that of the top-row
        // digits would pick wrong keys.
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_1: return KeyCode::Keypad1;
        case SDLK_KP_2: return KeyCode::Keypad2;
        case SDLK_KP_3: return KeyCode::Keypad3;
        case SDLK_KP_4: return KeyCode::Keypad4;
        case SDLK_KP_5: return KeyCode::Keypad5;
        case SDLK_KP_6: return KeyCode::Keypad6;
        case SDLK_KP_7: return KeyCode::Keypad7;
        case SDLK_KP_8: return KeyCode::Keypad8;
        case SDLK_KP_9: return KeyCode::Keypad9;
        default: return KeyCode::None;
    }
}

// SDL's invalid button is -1, which arrives as 255 in a uint8_t and ends in the default case.
KeyCode PadKeyFromSdl(uint8_t button) {
    switch (button) {
        // The four face buttons are named by position from here on: A is south, B east, X west and
        // Y north.
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::PadSouth;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::PadEast;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::PadWest;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::PadNorth;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::PadLeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::PadRightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::PadRight;
        // The guide button, for one, ends here.
        default: return KeyCode::None;
    }
}

}  // namespace engine

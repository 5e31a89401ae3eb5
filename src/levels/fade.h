/*
 * Lists the screen covers a scene load can use and gives their names for logs.
 */
#pragma once
#include <cstdint>
enum class Fade : int32_t { None = 0, Black = 1, White = 2 };

inline const char* FadeName(Fade f) {
    switch (f) {
        case Fade::None: return "None";
        case Fade::Black: return "Black";
        case Fade::White: return "White";
    }
    /* Reached only by a number outside the enum. */
    return "None";
}

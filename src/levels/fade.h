#pragma once
#include <cstdint>
enum class Fade : int32_t { None = 0, Black = 1, White = 2 };

// The pace of a fade load: the frames each fade waits before it moves, its length in unscaled
// seconds, and the frames the loaded scene settles behind the cover before the fade back.
struct FadePace {
    int delayFrames = 15;
    float seconds = 0.75f;
    int settleFrames = 30;
};

inline const char* FadeName(Fade f) {
    switch (f) {
        case Fade::None: return "None";
        case Fade::Black: return "Black";
        case Fade::White: return "White";
    }
    /* Reached only by a number outside the enum. */
    return "None";
}

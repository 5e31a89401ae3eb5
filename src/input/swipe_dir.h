#pragma once
// SwipeDir: which swipe a tunnel, a tutorial step or a trick wants. Omni takes either.
#include <cstdint>

enum class SwipeDir : int32_t { Omni = 0, Left = 1, Right = 2 };

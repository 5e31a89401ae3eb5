#pragma once
// Behaviour lives with Component; this header is the natural include for game code.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

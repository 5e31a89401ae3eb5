#pragma once
#include "platform/core/behaviour.h"

// MaterialLib: normal and storm variants of the game's materials.
class MaterialLib : public engine::Behaviour {};

#pragma once
#include "platform/core/behaviour.h"

// BirdFlockCounter: the flock counter on screen.
class BirdFlockCounter : public engine::Behaviour {};

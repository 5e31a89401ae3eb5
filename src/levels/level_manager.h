#pragma once
// LevelManager: a scene marker without behaviour.
#include "platform/core/behaviour.h"

class LevelManager : public engine::Behaviour {};

#pragma once
#include "platform/core/behaviour.h"

// LoadingScreen: a panel on the host that hides itself whenever a scene has loaded.
class LoadingScreen : public engine::Behaviour {};

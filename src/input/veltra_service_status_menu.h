#pragma once
#include "platform/core/behaviour.h"

// VeltraServiceStatusMenu: explains why the gesture sensor is unavailable.
class VeltraServiceStatusMenu : public engine::Behaviour {};

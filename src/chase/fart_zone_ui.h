#pragma once
#include "platform/core/behaviour.h"

// FartZoneUI: the vignette shown inside a tunnel's roll zone.
class FartZoneUI : public engine::Behaviour {};

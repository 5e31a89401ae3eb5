#pragma once
// HazardSystem: a hazard along the chase spline. For now only its identity is used: it is the key
// of its danger zone in the tunnel record. Its behaviour comes with the hazards.
#include "platform/core/behaviour.h"

class HazardSystem : public engine::Behaviour {};

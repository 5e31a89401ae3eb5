#pragma once
// HazardPositionRef: marks an object as a hazard's place on the course; it holds nothing and does
// nothing.
#include "platform/core/behaviour.h"

class HazardPositionRef : public engine::Behaviour {};

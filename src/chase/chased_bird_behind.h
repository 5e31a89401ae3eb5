#pragma once
// ChasedBirdBehind: the contrail trail of a chased bird (its chain of drafting markers). Only the
// link to its bird so far; the markers come with the chased birds.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ChasedBird;

class ChasedBirdBehind : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> chasedBird;
};

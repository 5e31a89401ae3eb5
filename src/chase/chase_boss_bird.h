#pragma once
// ChaseBossBird: the boss of a chase. The controller only needs to find it (the boss's ChasedBird
// on the same object says whether it was caught); its music, tunnels and win come with the bird
// kinds.
#include "platform/core/behaviour.h"

class ChaseBossBird : public engine::Behaviour {};

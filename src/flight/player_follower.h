#pragma once
// PlayerFollower: keeps its object on the live chase player's world pose (position, rotation or both)
// after all per-frame updates; it holds still while there is no player.
#include "platform/core/behaviour.h"

class PlayerFollower : public engine::Behaviour {
public:
    bool copyPosition = true;
    bool copyRotation = true;

    void LateUpdate() override;
};

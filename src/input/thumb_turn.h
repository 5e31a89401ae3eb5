#pragma once
// ThumbTurn: steering without a flight model. While the thumb is down its offset from the screen's
// centre (-0.5..0.5) banks _bankTranform (70 degrees at the edge) and yaws this object by
// offset × _turnSpeed degrees per second. _debugTurn forces a full right turn every frame, after
// the thumb's own step, for trying a scene without touch.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class ThumbTurn : public engine::Behaviour {
public:
    // Set per scene.
    float _turnSpeed = 0;  // degrees per second per unit of offset
    engine::Ref<engine::Transform> _bankTranform;
    bool _debugTurn = false;

    void Update() override;
};

#pragma once
// Tutorial_Thumb: counts how far the thumb has dragged sideways while down and, once past the
// threshold, raises its action every frame from then on.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/math/vector2.h"

class Tutorial_Thumb : public engine::Behaviour {
public:
    engine::Event<> _action;
    float _triggerCharge = 200;  // pixels of sideways drag
    float _deltaCharge = 0;
    engine::Vector2 _lastMousePos{0, 0};

    void Start() override;
    void Update() override;
};

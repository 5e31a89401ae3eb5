#pragma once
// TestLockCamera: a debug camera that sits just behind and above one object and looks at the midpoint
// between it and another.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class TestLockCamera : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetPlayer;
    engine::Ref<engine::GameObject> otherTarget;

    void LateUpdate() override;
};

#pragma once
// PlaySFXTrigger: a trigger volume that plays or stops a sound group the first time the player
// flies through it. A group it started is stopped when the trigger goes with its scene, so a looping
// sound ends with the level that began it.
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"

class PlaySFXTrigger : public engine::Behaviour {
public:
    enum class ActionType : int32_t { Play = 0, Stop = 1 };

    std::string soundGroupName;
    ActionType action = ActionType::Play;

    bool triggered() const { return triggered_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    bool triggered_ = false;
};

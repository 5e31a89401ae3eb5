#pragma once
// SimpleCutscene: watches the timeline player on its object; when the timeline reaches its end it
// brings back the object it hid while playing and, by default, switches itself off.
#include "platform/animation/timeline_player.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class SimpleCutscene : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> disableWhilePlaying;  // optional
    bool disableSelfOnFinish = true;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::TimelinePlayer> director_;
    bool ranOnFinish = false;
};

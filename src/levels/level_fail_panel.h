#pragma once
// LevelFailPanel: the panel after a lost chase — why it was lost, in one line, and two ways on:
// retry the level or go back to the map. While it listens to the chase's loss, the chase loads no
// scene itself.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class LevelFailPanel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> reason;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> mapButton;

    void OnLose(const std::string& why);
    // Each starts a load; once one has, neither does anything.
    void OnClickRetry();
    void OnClickMap();
    bool shown() const { return shown_; }
    bool finished() const { return finished_; }

    void Start() override;

private:
    bool shown_ = false;
    bool finished_ = false;
};

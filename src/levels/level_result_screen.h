#pragma once
// LevelResultScreen: the results scene of the demo flow — the last chase's time, birds and rank,
// with buttons to go on or to replay the level.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class LevelResultScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> completionTime;
    engine::Ref<engine::Text> birdsCollected;
    engine::Ref<engine::Text> birdsMax;  // not written
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> _levelNumberLabel;  // optional
    engine::Ref<engine::Text> _levelNameLabel;    // optional

    // "h:m:s" of whole hours, minutes and seconds, without leading zeros (65.4 s reads 0:1:5).
    static std::string FormatTime(float seconds);
    // "**" for 2, "***" for 3, "*" for anything else.
    static std::string RankText(int rating);

    // Both do nothing while a load runs.
    void ContinueButtonPressed();
    void OnReplayButtonPressed();

    void Start() override;
};

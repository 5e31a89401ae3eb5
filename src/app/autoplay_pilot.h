#pragma once
// AutoplayPilot: plays chase levels through the inputs a player has. It holds and drags the
// primary pointer to steer into the chased birds' contrails, swipes through the gesture sensor in
// the tunnel's direction inside the roll zone, and presses the level panels' buttons. It reads the
// scene to decide and never writes game state.
#include <optional>
#include <string>

#include "platform/core/input.h"

namespace app {

struct ChaseResult {
    std::string scene;
    bool won = false;
    int stars = 0;
    int birds = 0;
    int birdsMax = 0;
    float time = 0;
    std::string Line() const;  // "RESULT scene=Forest_1 won=1 stars=3 birds=4/4 time=95.2"
};

class AutoplayPilot : public engine::InputSource {
public:
    void Sample(engine::InputState& state, double unscaledTime) override;

    // The result of the chase that just ended, once; empty otherwise.
    std::optional<ChaseResult> TakeResult();

private:
    void PressPanelButtons(double now);
    void Steer(engine::InputState& state);
    void Swipe(double now);
    void WatchOutcome();

    bool held_ = false;
    float pointerX_ = 0.5f;
    double lastClick_ = -10;
    double lastSwipe_ = -10;
    float lastWindowStart_ = -1;
    std::string chaseScene_;
    bool reported_ = false;
    std::optional<ChaseResult> result_;
};

}  // namespace app

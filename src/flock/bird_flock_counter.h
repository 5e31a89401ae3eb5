#pragma once
// BirdFlockCounter: the flock counter on screen, "<count> / <needed>" from the current level
// controller. It lives on the persistent host, so it starts over (cleared, then refreshed) before
// its first frame and again whenever the active scene changes: a scene without a level controller
// shows nothing, and a new level shows its own goal from the start.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Text;
}

class BirdFlockCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> counterText;
    int32_t _lastFlockCurrent = 0;  // the values last shown
    int32_t _lastFlockNeeded = 0;

    // Shows the level controller's count and goal when they differ from the last shown.
    void UpdateCounter();

    void Start() override;

private:
    void StartOver();
};

/*
 * Puts the shared clock values back to their starting state, so a new World does not inherit old
 * time.
 */
#include "platform/core/time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.f / 3.f;
    realtimeSinceStartup = 0;
    timeAsDouble = unscaledTimeAsDouble = 0;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine

/*
 * Computes one fade step from the values passed in and keeps no state.
 */
#include "hazards/tunnel_fade.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace tunnel_fade {

Step Advance(float tracker, float target, float dt) {
    if (std::fabs(tracker - target) < 0.1f) return {target, true};
    // With dt 0.02, 0 toward 1 gives 0.1.
    return {engine::Mathf::Lerp(tracker, target, dt * 5), false};
}

}  // namespace tunnel_fade

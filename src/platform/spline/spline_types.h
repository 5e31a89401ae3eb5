#pragma once
// Small enums shared by the spline queries.

namespace engine {

// How a distance or TF outside the spline's range is brought back onto it.
enum class SplineClamp {
    Clamp,     // stop at the ends
    Loop,      // wrap around: past the end starts again at the start
    PingPong,  // bounce back and forth between the ends
};

// Which up vector an orientation on the spline uses.
enum class SplineUp {
    Spline,  // the spline's own rotation-minimising up (GetUp)
    World,   // the world's up, so the orientation never rolls
};

}  // namespace engine

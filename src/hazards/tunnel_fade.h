#pragma once
// The fade law both tunnel materials follow: each frame the fade closes 5 x frame time of the
// remaining gap to its target, and lands on the target once it is within 0.1.
namespace tunnel_fade {

struct Step {
    float fade;
    bool done;  // reached the target: the fade ends
};

Step Advance(float tracker, float target, float dt);

}  // namespace tunnel_fade

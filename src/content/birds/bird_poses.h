#pragma once
// The pose of each animator state at a point of its cycle (0..1), and the overlays that the
// parameters add. BirdPoser mixes them; kept apart so each reads as one small table of motion.
#include <string_view>

#include "content/birds/bird_poser.h"

namespace content::birds {

BirdPose GlidePose();
BirdPose FlapPose(float cycle);
BirdPose PerchedPose(float cycle);
// rightRoll: the right wing goes down first.
BirdPose HalfRollPose(float t, bool rightRoll);
BirdPose BarrelRollPose(float t, bool rightRoll);
BirdPose StunnedPose(float cycle);
// Wings swept back and tucked for speed, by `amount` 0..1, on top of any pose.
BirdPose WithBoost(BirdPose pose, float amount);
// The big roll to the left over the whole body, t 0..1.
float BigRollAngle(float t);

// The pose of a base-layer state; `blend` is the flap share of the flying state.
BirdPose StatePose(std::string_view state, float cycle, float blend);

}  // namespace content::birds

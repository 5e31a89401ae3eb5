#pragma once
// The animator controller every bird plays: the base layer holds the flight states the animation
// driver switches and the tricks it starts, the "BigRoll" layer the whole-body roll. BirdPoser
// turns the states, their times and the parameters into a pose.
#include <string_view>

namespace engine {
class AnimatorController;
}

namespace content::birds {

// Base layer states.
inline constexpr std::string_view kFlying = "Flying";        // flap cycle blended with the glide by "Blend"
inline constexpr std::string_view kPerched = "Perched";
inline constexpr std::string_view kHalfRollRight = "HalfRoll_R";
inline constexpr std::string_view kHalfRollLeft = "HalfRoll_L";
inline constexpr std::string_view kBarrelRight = "Barrel_R";
inline constexpr std::string_view kBarrelLeft = "Barrel_L";
inline constexpr std::string_view kStunned = "Stunned";      // entered and left by the "stunned" bool
// "BigRoll" layer states.
inline constexpr std::string_view kBigRollLayer = "BigRoll";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kRollLeftBig = "RollLeftBig";

// Parameters.
inline constexpr std::string_view kBlend = "Blend";          // float, 0 glide .. 1 flap
inline constexpr std::string_view kFlapSpeed = "FlapSpeed";  // float, multiplies the flap cycle (1)
inline constexpr std::string_view kIsBoosting = "isBoosting";  // bool
inline constexpr std::string_view kStunnedParam = "stunned";   // bool
// Triggers of a show-off barrel roll from flight (the roll-demonstration bird sets them).
inline constexpr std::string_view kRollLeftTrigger = "rollleft";
inline constexpr std::string_view kRollRightTrigger = "rollright";

// Seconds of one cycle at speed 1.
inline constexpr float kFlapCycleLength = 0.42f;
inline constexpr float kHalfRollLength = 0.45f;
inline constexpr float kBarrelLength = 0.6f;
inline constexpr float kBigRollLength = 1.2f;
inline constexpr float kStunnedCycleLength = 0.8f;
inline constexpr float kPerchedCycleLength = 2.5f;

// The World's bird controller, built on first use and registered as the asset "BirdAnimator".
const engine::AnimatorController* BirdAnimatorController();

}  // namespace content::birds

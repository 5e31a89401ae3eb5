#include "content/birds/bird_animator_controller.h"

#include <string>

#include "platform/animation/animator_controller.h"
#include "platform/core/world.h"

namespace content::birds {

namespace {
const char* const kAssetName = "BirdAnimator";

std::string S(std::string_view s) { return std::string(s); }

void BuildBase(engine::AnimatorLayer& base) {
    // The flap cycle runs at "FlapSpeed"; "Blend" mixes it with the glide inside the same state.
    base.AddState(S(kFlying), kFlapCycleLength, true).speedParameter = S(kFlapSpeed);
    base.AddState(S(kPerched), kPerchedCycleLength, true);
    base.AddState(S(kHalfRollRight), kHalfRollLength, false);
    base.AddState(S(kHalfRollLeft), kHalfRollLength, false);
    base.AddState(S(kBarrelRight), kBarrelLength, false);
    base.AddState(S(kBarrelLeft), kBarrelLength, false);
    base.AddState(S(kStunned), kStunnedCycleLength, true);
    base.defaultState = S(kFlying);

    // A stun interrupts whatever the bird does and wears off back into flight.
    base.AddAnyStateTransition(S(kStunned)).WhenBool(S(kStunnedParam), true).FixedDuration(0.1f).NoSelfTransition();
    base.AddTransition(S(kStunned), S(kFlying)).WhenBool(S(kStunnedParam), false).FixedDuration(0.25f);
    // Tricks are played by name and hand back to flight when they end.
    base.AddTransition(S(kFlying), S(kBarrelLeft)).WhenTrigger(S(kRollLeftTrigger)).FixedDuration(0.1f);
    base.AddTransition(S(kFlying), S(kBarrelRight)).WhenTrigger(S(kRollRightTrigger)).FixedDuration(0.1f);
    for (std::string_view roll : {kHalfRollRight, kHalfRollLeft, kBarrelRight, kBarrelLeft})
        base.AddTransition(S(roll), S(kFlying)).ExitTime(1.0f).FixedDuration(0.1f);
}

void BuildBigRoll(engine::AnimatorLayer& layer) {
    layer.AddState(S(kLevel), 1.0f, true);
    layer.AddState(S(kRollLeftBig), kBigRollLength, false);
    layer.defaultState = S(kLevel);
    layer.AddTransition(S(kRollLeftBig), S(kLevel)).ExitTime(1.0f).Duration(0);
}
}  // namespace

const engine::AnimatorController* BirdAnimatorController() {
    auto& assets = engine::World::current().assets();
    if (auto* existing = assets.Find<engine::AnimatorController>(kAssetName)) return existing;
    auto* c = assets.Create<engine::AnimatorController>(kAssetName);
    c->AddFloat(S(kBlend), 0);
    c->AddFloat(S(kFlapSpeed), 1);
    c->AddBool(S(kIsBoosting));
    c->AddBool(S(kStunnedParam));
    c->AddTrigger(S(kRollLeftTrigger));
    c->AddTrigger(S(kRollRightTrigger));
    // Build each layer before adding the next: AddLayer may move the earlier ones.
    BuildBase(c->AddLayer("Base"));
    BuildBigRoll(c->AddLayer(S(kBigRollLayer)));
    return c;
}

}  // namespace content::birds

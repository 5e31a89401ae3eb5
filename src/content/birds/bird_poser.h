#pragma once
// BirdPoser: poses a procedural bird model every frame from its Animator — the flap cycle
// blended with the glide by "Blend" (its speed follows "FlapSpeed"), the perch, half and barrel
// rolls, the big roll, the stun wobble and the swept-back wings while boosting. Cross-fades blend
// the two states' poses by the fade's weight.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class Animator;
}

namespace content::birds {

// One pose of the parts BirdPoser moves, as local angles (degrees) and offsets.
struct BirdPose {
    float shoulder = 0;   // wing raise at the shoulder: + up
    float elbow = 0;      // wingtip raise relative to the inner wing: + up
    float sweep = 0;      // wings swept back (+) about the shoulder
    float fold = 0;       // 0 spread .. 1 folded against the body
    float bodyPitch = 0;  // + nose down
    float bodyRoll = 0;   // + rolls left (right wing up)
    float bodyHeave = 0;  // body bob up and down, units
    float tailPitch = 0;  // + tail down
    float tailSpread = 1; // tail fan scale
    float headPitch = 0;
    float feet = 0;       // 0 tucked .. 1 out

    static BirdPose Lerp(const BirdPose& a, const BirdPose& b, float t);
};

class BirdPoser : public engine::Behaviour {
public:
    // Found on this object or a parent before the first frame when not set.
    engine::Ref<engine::Animator> animator;
    // Plays the "BigRoll" layer when the big roll has an animator of its own; else `animator`.
    engine::Ref<engine::Animator> bigRollAnimator;
    // The parts, found by name below this object when created (see bird_model.h).
    engine::Ref<engine::Transform> body, head, tail, wingL, wingR, wingTipL, wingTipR, feet;

    // The pose of the last LateUpdate.
    const BirdPose& pose() const { return _pose; }
    // The pose the animator's current state, time and parameters call for (nothing is moved).
    BirdPose Evaluate() const;
    // Puts a pose on the parts.
    void Apply(const BirdPose& pose);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Rest {
        engine::Vector3 bodyPos, feetScale;
    };
    BirdPose _pose;
    Rest _rest;
    float _boost = 0;  // eases in and out with "isBoosting"
};

}  // namespace content::birds

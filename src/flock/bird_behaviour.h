#pragma once
// BirdBehaviour: a self-steering bird. It flies at `speed` toward movementTarget (or, with
// manualHeading, along movementInput in its own frame), turning through a damped rotation spring,
// and wants to fly _heightOffset above the ground a look-ahead ray finds (twice _heightOffset
// above zero when the ray finds none). It drives the FlyingBirdAnimator below it: bank from the
// turn, flap-or-glide from climbing.
//
// The vertical correction (upDownVelocity) is added to the move, so the bird does follow the ground:
// without it the level heading would keep the bird at its starting height, into any hill ahead.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/motion/spring.h"
#include "platform/physics/layer_mask.h"

class FlyingBirdAnimator;

class BirdBehaviour : public engine::Behaviour {
public:
    static constexpr float LookAheadLength = 999;
    static constexpr float ReachedDistance = 10;  // horizontal distance that counts as arrived

    engine::LayerMask _layerMask;  // what the look-ahead ray hits; set per scene
    engine::Ref<FlyingBirdAnimator> flyingBirdAnimator;  // found among the children when created
    engine::Vector3 movementTarget{0, 0, 0};
    engine::Vector3 smoothedVelocity{0, 0, 0};
    engine::Vector3 smoothedPosition{0, 0, 0};
    float speed = 20;
    float flapBlend = 0;
    float _heightOffset = 0;  // set per scene
    float levelBounds = 300;  // random targets stay within this radius of the world origin
    engine::SpringQuaternion rotSmoother{engine::Quaternion::identity, 3};
    engine::Ref<engine::GameObject> debugCube;   // optional: shows the ground point
    engine::Ref<engine::GameObject> debugCube2;  // optional: shows the manual heading
    bool manualHeading = false;
    engine::Vector2 movementInput{0, 0};
    engine::Vector3 upDownVelocity{0, 0, 0};
    float idealHeightGround = 0;
    float distToGround = 0;

    void MovementInput(const engine::Vector2& m) { movementInput = m; }
    void SetMovementTarget(const engine::Vector3& position) { movementTarget = position; }
    // A random target within `range` of origin, level with origin, kept inside levelBounds.
    void SetRandomMovementTarget(const engine::Vector3& origin, float range);
    void SetRandomMovementTarget(float range);
    // Within ReachedDistance of the target, measured at the bird's own height.
    bool HasReachedTarget() const;

    void Awake() override;
    void Update() override;

private:
    void LookAhead(const engine::Vector3& p0, const engine::Vector3& f0);
};

#pragma once
// ThumbInputFeeder: steers the BirdFlightBehaviour on its object with the thumb. The thumb's x over
// the central _percentageOfScreenUsed percent of the screen maps linearly to -1..1 (left edge of
// that band -1, right edge 1, beyond it clamped), then through _remappingCurve to the turn driver.
// With the finger lifted the driver eases back to 0 at _noFingerSnappingSpeed.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/animation_curve.h"

class BirdFlightBehaviour;

class ThumbInputFeeder : public engine::Behaviour {
public:
    engine::Ref<BirdFlightBehaviour> _bird;  // the one on this object, looked up before the first frame
    bool _isFingerTouchingScreen = false;
    float _xDriver = 0;  // last turn input given

    // Set per scene.
    float _percentageOfScreenUsed = 100;
    float _noFingerSnappingSpeed = 5;
    engine::AnimationCurve _remappingCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);

    // The linear input (-1..1, before the curve) of a thumb at `screenFraction` of the width.
    float LinearInput(float screenFraction) const;

    void Start() override;
    void Update() override;
};

#pragma once
// DumbAIBirdFeeder: flies a BirdFlightBehaviour like a wild bird. It eases toward a random turn,
// drawn anew after a random time, and once the bird strays more than _range from where it started
// it steers straight home at full driver until it is back inside; then the turn snaps to 0 once.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class BirdFlightBehaviour;

class DumbAIBirdFeeder : public engine::Behaviour {
public:
    // Set per scene; the flight model on this object when left empty.
    engine::Ref<BirdFlightBehaviour> _bird;
    float _turnFrequency = 0;      // both must be non-zero for new turn times to be drawn
    float _turnFreqVariation = 0;
    float _turnAmp = 0;            // rate factor of the ease toward the drawn turn
    float _range = 0;

    engine::Vector3 _startPos{0, 0, 0};
    float _timmer = 0;
    float _nextTurnTime = 0;
    float _turnValueTarget = 0;
    float _smoothedTurnValue = 0;
    bool _correcting = false;

    void Start() override;
    void Update() override;

private:
    void DrawTurn();
};

/*
 * Chooses a turn each frame and hands it to the bird: the eased random turn inside the range, the
 * homing turn outside it. The timer and the random draws keep running during homing, but the eased
 * value is overwritten there.
 */
#include "flock/dumb_ai_bird_feeder.h"

#include "flight/bird_flight_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"

using engine::Mathf;
using engine::Random;
using engine::Vector3;

void DumbAIBirdFeeder::Start() {
    if (!_bird) _bird = GetComponent<BirdFlightBehaviour>();
    _startPos = transform().position();
}

void DumbAIBirdFeeder::DrawTurn() {
    _turnValueTarget = Random::Range(-1.0f, 1.0f);
    if (_turnFrequency != 0 && _turnFreqVariation != 0) {
        // Symmetric around 0 on purpose: a draw at or below 0 brings the next turn on the next frame.
        const float span = 1 / _turnFrequency + 1 / _turnFreqVariation;
        // Frequencies 0.5 and 1 give a span of 3, so the draw lies between -3 and 3 seconds.
        _nextTurnTime = Random::Range(-span, span);
    } else {
        engine::Debug::LogWarning("dude...");
    }
}

void DumbAIBirdFeeder::Update() {
    const float dt = engine::Time::deltaTime;
    _timmer += dt;
    if (_timmer > _nextTurnTime) {
        _timmer = 0;
        DrawTurn();
    }
    _smoothedTurnValue = Mathf::Lerp(_smoothedTurnValue, _turnValueTarget, _turnAmp * dt);

    const Vector3 p = transform().position();
    float turn;
    if (Vector3::Distance(p, _startPos) > _range) {
        _correcting = true;
        // The height cancels out, which leaves a horizontal direction.
        const Vector3 home = _startPos - Vector3{p.x, _startPos.y, p.z};
        // The angle is clamped, not scaled: 40 gives 1 and 0.3 stays 0.3, so the turn weakens only
        // when nearly lined up.
        turn = Mathf::Clamp(Vector3::SignedAngle(transform().forward(), home, Vector3::up), -1.0f, 1.0f);
        _smoothedTurnValue = turn;
    } else if (_correcting) {
        _correcting = false;
        _smoothedTurnValue = 0;
        turn = 0;
    } else {
        turn = _smoothedTurnValue;
    }
    _bird->SetTurnDriver(turn);
}

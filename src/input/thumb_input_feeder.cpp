/*
 * Turns the pointer, or failing that the steering keys and stick, into one turn value per frame
 * and hands it to the flight component. A touch outranks the keys, and both pass through
 * ShapeSteer, a clamp and the remapping curve. With neither, the last value eases towards 0.
 */
#include "input/thumb_input_feeder.h"

#include <algorithm>

#include "flight/bird_flight_behaviour.h"
#include "input/controls.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Mathf;

float ThumbInputFeeder::LinearInput(float screenFraction) const {
    // At 50 percent, a is 0.5 and x becomes 2 * fraction - 0.5, so 0.25 gives -1 and 0.75 gives 1.
    const float a = 1 - _percentageOfScreenUsed * 0.01f;
    // Stretches the central band of the screen over 0..1.
    float x = (2 * a + 1) * Mathf::Clamp(screenFraction, 0.0f, 1.0f) - a;
    x = (Mathf::Clamp(x, 0.0f, 1.0f) - 0.5f) * 2;
    return Mathf::Clamp(x, -1.0f, 1.0f);
}

void ThumbInputFeeder::Start() { _bird = GetComponent<BirdFlightBehaviour>(); }

void ThumbInputFeeder::Update() {
    _isFingerTouchingScreen = engine::Input::GetMouseButton(0);
    const float keys = Controls::SteerAxis();
    float turn;
    if (_isFingerTouchingScreen) {
        const float t = engine::Input::mousePosition().x / static_cast<float>(std::max(1, engine::Screen::width()));
        turn = _remappingCurve.Evaluate(Mathf::Clamp(Controls::ShapeSteer(LinearInput(t)), -1.0f, 1.0f));
    } else if (keys != 0) {
        // A held steering key or the stick is a thumb held that far to the side.
        turn = _remappingCurve.Evaluate(Mathf::Clamp(Controls::ShapeSteer(keys), -1.0f, 1.0f));
    } else {
        // Starts from the value stored last frame: at speed 5 and a 0.02 s frame, a tenth of it
        // goes.
        turn = Mathf::Lerp(_xDriver, 0, _noFingerSnappingSpeed * engine::Time::deltaTime);
    }
    _xDriver = turn;
    _bird->SetTurnDriver(turn);
}

/*
 * Applies the thumb's offset straight to two transforms each frame: the bank is set outright,
 * while the yaw accumulates.
 */
#include "input/thumb_turn.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

using engine::Quaternion;
using engine::Vector3;

void ThumbTurn::Update() {
    const float dt = engine::Time::deltaTime;
    if (engine::Input::GetMouseButton(0)) {
        const float p =
            engine::Input::mousePosition().x / static_cast<float>(std::max(1, engine::Screen::width())) - 0.5f;
        // At the right edge p is 0.5 and the bank -35 degrees; the clamp acts only when the
        // pointer is beyond the screen.
        _bankTranform->localRotation = Quaternion::Euler(0, 0, engine::Mathf::Clamp(p * -70, -70.0f, 70.0f));
        transform().Rotate(Vector3::up, p * _turnSpeed * dt, engine::Space::Self);
    }
    // Runs whether or not the thumb is down, on top of what the thumb did.
    if (_debugTurn) {
        // Replaces the thumb's bank, while the yaw below adds to the thumb's.
        _bankTranform->localRotation = Quaternion::Euler(0, 0, -70);
        transform().Rotate(Vector3::up, _turnSpeed * dt, engine::Space::Self);
    }
}

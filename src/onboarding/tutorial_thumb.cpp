/*
 * Sums horizontal mouse travel while button 0 is down; left and right both add, so 120 right then
 * 90 left gives 210, past 200.
 */
#include "onboarding/tutorial_thumb.h"

#include "platform/core/input.h"
#include "platform/math/mathf.h"

void Tutorial_Thumb::Start() { _lastMousePos = engine::Input::mousePosition(); }

void Tutorial_Thumb::Update() {
    const engine::Vector2 position = engine::Input::mousePosition();
    if (engine::Input::GetMouseButton(0)) _deltaCharge += engine::Mathf::Abs(position.x - _lastMousePos.x);
    if (_deltaCharge > _triggerCharge) _action.Invoke();
    _lastMousePos = position;
}

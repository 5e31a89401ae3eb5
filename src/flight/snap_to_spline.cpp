/*
 * Finds a spline if none is set, then moves the object onto it by a given parameter or by nearest
 * point. Turning is a separate step, to be called after a snap.
 */
#include "flight/snap_to_spline.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

void SnapToSpline::OnValidate() {
    if (!_mainSpline) {
        if (auto* tagged = engine::GameObject::FindWithTag("elevationspline"))
            _mainSpline = tagged->GetComponent<engine::Spline>();
        if (!_mainSpline) {
            engine::Debug::LogWarning("You have a snap to spline script but no spline to snap to");
            return;
        }
    }
    engine::Spline& spline = *_mainSpline;
    if (_shouldPlace) {
        transform().SetPosition(spline.GetWorldPosition(_tFPlacement));
    } else if (_shouldSnap) {
        // The parameter is kept because Align reads it; placing by _tFPlacement leaves it as it
        // was.
        _tf = spline.GetNearestPointTFWorld(transform().position());
        transform().SetPosition(spline.GetWorldPosition(_tf));
    }
}

void SnapToSpline::Align() {
    if (auto* spline = _mainSpline.get()) transform().SetRotation(spline->GetWorldOrientation(_tf));
}

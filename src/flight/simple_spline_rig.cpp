/*
 * Advances a travelled distance by frame time and converts it to the spline's own parameter, which
 * gives both position and orientation.
 */
#include "flight/simple_spline_rig.h"

#include "platform/core/time.h"

void SimpleSplineRig::Update() {
    auto* path = spline.get();
    if (!path) return;
    dist += speed * engine::Time::deltaTime;
    const float tf = path->DistanceToTF(dist, clampMode);
    transform().SetPositionAndRotation(path->GetWorldPosition(tf), path->GetWorldOrientation(tf));
}

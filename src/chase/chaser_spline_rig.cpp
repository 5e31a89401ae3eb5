/*
 * Moves the rig by adding to an arc length, splineDist, and converting it to TF whenever the curve
 * has to be sampled. SplineUpdate runs once per frame: it copies settings from the current chase,
 * smooths the speed, advances the distance and then places the transform. The queries look the
 * curve up through spline() on each call and, when there is none, answer with zero or with the
 * rig's own transform.
 */
#include "chase/chaser_spline_rig.h"

#include "chase/chase_sequence.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/spline/spline.h"

using engine::Mathf;
using engine::Spline;
using engine::Vector3;

// May return null. A current chase wins even if its spline is unset; the guide is used only when
// the flag is off or no chase exists.
engine::Spline* ChaserSplineRig::spline() const {
    if (useChaseSequenceSpline) {
        ChaseSequence* chase = ChaseSequence::main.get().get();
        if (chase) return chase->spline.get();
    }
    return _elevationGuide.get();
}

void ChaserSplineRig::SplineUpdate() {
    if (ChaseSequence* chase = ChaseSequence::main.get().get()) {
        // Copying into the guide lets spline() keep answering with the same curve once there is no
        // current chase.
        if (useChaseSequenceSpline) _elevationGuide = chase->spline;
        if (useChaseSequenceSpeed) speed = chase->splineSpeed;
    }
    const float dt = engine::Time::deltaTime;
    const float target = _stunOverwrite ? 0.f : speed;
    // With smoothing 2 and a 0.02 s frame, each step closes 4 % of the gap: a stun takes 10 down
    // to 9.6 in its first frame.
    appliedSpeed = Mathf::Lerp(appliedSpeed, target, speedTransitionSmoothing * dt);
    effectiveSpeed = appliedSpeed * globalSpeedMultiplier * speedMultiplier;
    splineDist += dt * effectiveSpeed;
    if (Spline* s = spline()) Place(s->DistanceToTF(splineDist), false);
    _stunOverwrite = false;
}

void ChaserSplineRig::SetOffset(float inc) {
    Spline* s = spline();
    if (!s) return;
    // Storing the distance makes the next SplineUpdate carry on from here.
    splineDist = s->TFToDistance(inc);
    Place(s->DistanceToTF(splineDist), true);
}

// Dereferences spline() unchecked, so callers must have tested it first, as both do.
void ChaserSplineRig::Place(float tf, bool splineUp) {
    const Spline& s = *spline();
    transform().SetPositionAndRotation(s.GetWorldPosition(tf),
                                       s.GetWorldOrientation(tf, splineUp ? engine::SplineUp::Spline : engine::SplineUp::World));
}

float ChaserSplineRig::GetCurrentTF() const {
    Spline* s = spline();
    return s ? s->DistanceToTF(splineDist) : 0.f;
}

float ChaserSplineRig::GetCurrentDN(float offset) const {
    Spline* s = spline();
    // At distance 50 on a length of 90, an offset of 10 gives 0.5. The result passes 1 beyond the
    // end.
    return s ? splineDist / (s->length() + offset) : 0.f;
}

float ChaserSplineRig::GetRawTF(const Vector3& incWorldPos) const {
    Spline* s = spline();
    return s ? s->GetNearestPointTFWorld(incWorldPos) : 0.f;
}

Vector3 ChaserSplineRig::GetSplinePosFromDist(float dist) const {
    Spline* s = spline();
    return s ? s->GetWorldPosition(s->DistanceToTF(dist)) : transform().position();
}

Vector3 ChaserSplineRig::GetOffsetDistOnSpline(float offsetdist) const { return GetSplinePosFromDist(splineDist + offsetdist); }

Vector3 ChaserSplineRig::GetSplinePositionFromTF(float tf) const {
    Spline* s = spline();
    return s ? s->GetWorldPosition(tf) : transform().position();
}

Vector3 ChaserSplineRig::GetForwardFromTF(float tf) const {
    Spline* s = spline();
    return s ? s->GetWorldTangent(tf) : transform().forward();
}

Vector3 ChaserSplineRig::GetOrientationTF(float tf) const {
    Spline* s = spline();
    return s ? s->GetWorldUp(tf) : transform().up();
}

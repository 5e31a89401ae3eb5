#pragma once
// ChaserSplineRig: carries its object (the player's bird, a chased bird) along the chase spline, so
// that its children move only sideways and up in the rig's frame. Every rig multiplies its speed by
// one chase-wide factor that the chase controller sets each frame, so the whole chase speeds up and
// slows down together. Owners add to splineDist directly between updates.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Spline;
}

class ChaserSplineRig : public engine::Behaviour {
public:
    engine::Ref<engine::Spline> _elevationGuide;  // followed when not following the chase's spline
    float splineDist = 0;         // arc length from the spline's start; not clamped
    float speed = 10;             // own forward speed, units per second
    float effectiveSpeed = 0;     // the speed applied in the last update
    float speedMultiplier = 1;
    static inline engine::ClassWide<float> globalSpeedMultiplier{0.f};
    float splineRigStartOffset = 0;  // not read
    bool useChaseSequenceSpline = true;
    bool useChaseSequenceSpeed = true;
    float appliedSpeed = 0;       // the smoothed own speed
    float speedTransitionSmoothing = 2;

    // The chase's spline when following it, else _elevationGuide.
    engine::Spline* spline() const;

    // Eases towards the speed (0 while a stun overwrites it), advances and places the rig.
    void SplineUpdate();
    // Places the rig at TF `inc`, rolled with the spline's own up.
    void SetOffset(float inc);
    // The speed target is 0 for the next update only.
    void StunOverwrite() { _stunOverwrite = true; }
    float GetCurrentTF() const;
    // splineDist / (length + offset): the offset lengthens the spline, it does not move the rig.
    float GetCurrentDN(float offset) const;
    float GetRawTF(const engine::Vector3& incWorldPos) const;
    // World-space answers.
    engine::Vector3 GetSplinePosFromDist(float dist) const;
    engine::Vector3 GetOffsetDistOnSpline(float offsetdist) const;
    engine::Vector3 GetSplinePositionFromTF(float tf) const;
    engine::Vector3 GetForwardFromTF(float tf) const;
    engine::Vector3 GetOrientationTF(float tf) const;  // the up vector
    static void SetGlobalSpeedMultiplier(float m) { globalSpeedMultiplier = m; }

    bool stunOverwritePending() const { return _stunOverwrite; }

    void Update() override { SplineUpdate(); }

private:
    void Place(float tf, bool splineUp);
    bool _stunOverwrite = false;
};

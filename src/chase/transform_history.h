#pragma once
// TransformHistory: records its object's transform once per frame and answers where the object
// was at a past game time, blending the two samples around it. Flock members trail the player's
// path through it.
#include <list>

#include "platform/core/behaviour.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class TransformHistory : public engine::Behaviour {
public:
    struct Snapshot {
        engine::Vector3 localPosition{0, 0, 0};
        engine::Quaternion localRotation{0, 0, 0, 0};
        engine::Vector3 localScale{0, 0, 0};
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{0, 0, 0, 0};
        float timeStamp = 0;

        // Positions and scale and the time linearly, rotations spherically; t clamped to 0..1.
        static Snapshot Lerp(const Snapshot& a, const Snapshot& b, float t);
    };
    static const Snapshot Null;  // all zero

    int maxSamples = 360;  // about 6 s at 60 frames per second
    std::list<Snapshot> snapshotQueue;  // newest first

    // Strictly between the oldest and the newest sample's time.
    bool HasSnapshot(float timestamp) const;
    // The blend of the samples around timeStamp; the newest sample for a later time, the oldest for
    // an earlier one. With one sample that sample, with none Null.
    Snapshot GetInterpolatedSnapshot(float timeStamp) const;

    void Update() override;
};

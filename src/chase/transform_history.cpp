/*
 * Keeps a list of transform samples ordered by time and answers queries by interpolation. Update
 * pushes the current pose at the front and trims the back to maxSamples; GetInterpolatedSnapshot
 * relies on that order to walk back to the right pair, which Snapshot::Lerp blends.
 */
#include "chase/transform_history.h"

#include <iterator>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

const TransformHistory::Snapshot TransformHistory::Null{};

TransformHistory::Snapshot TransformHistory::Snapshot::Lerp(const Snapshot& a, const Snapshot& b, float t) {
    // The clamp makes times outside the recorded range yield an end sample instead of an
    // extrapolated pose.
    t = Mathf::Clamp01(t);
    Snapshot s;
    s.localPosition = Vector3::Lerp(a.localPosition, b.localPosition, t);
    s.localRotation = Quaternion::Slerp(a.localRotation, b.localRotation, t);
    s.localScale = Vector3::Lerp(a.localScale, b.localScale, t);
    s.position = Vector3::Lerp(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.timeStamp = Mathf::Lerp(a.timeStamp, b.timeStamp, t);
    return s;
}

bool TransformHistory::HasSnapshot(float timestamp) const {
    if (snapshotQueue.empty()) return false;
    return snapshotQueue.back().timeStamp < timestamp && timestamp < snapshotQueue.front().timeStamp;
}

TransformHistory::Snapshot TransformHistory::GetInterpolatedSnapshot(float timeStamp) const {
    if (snapshotQueue.empty()) return Null;
    if (snapshotQueue.size() == 1) return snapshotQueue.front();
    auto newer = snapshotQueue.begin();
    auto older = std::next(newer);
    // With samples at 3, 2 and 1 s, a request for 1.5 moves on once and stops at the pair 2 and 1.
    while (older->timeStamp >= timeStamp && std::next(older) != snapshotQueue.end()) {
        newer = older;
        ++older;
    }
    // Measured from newer to older, so 1.5 between 2 and 1 gives 0.5.
    const float u = Mathf::InverseLerp(newer->timeStamp, older->timeStamp, timeStamp);
    return Snapshot::Lerp(*newer, *older, u);
}

void TransformHistory::Update() {
    const engine::Transform& t = transform();
    snapshotQueue.push_front(Snapshot{t.localPosition, t.localRotation, t.localScale, t.position(), t.rotation(),
                                      engine::Time::time});
    while (static_cast<int>(snapshotQueue.size()) > maxSamples && !snapshotQueue.empty()) snapshotQueue.pop_back();
}

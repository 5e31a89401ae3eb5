/*
 * Builds keyframed tracks and samples them at a given time. Inserting a float or signal key keeps
 * its list in time order, which sampling and the end-of-track lookups depend on, while clips stay
 * in the order they were added. The asset's duration is worked out from its tracks on each call
 * unless a fixed one is set.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

namespace engine {

FloatTrack& FloatTrack::Key(double time, float value, KeyInterpolation interpolation) {
    // A key lands after those with the same time, so adding (1, 0) and then (1, 5) gives a jump at
    // 1.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const FloatKey& k) { return t < k.time; });
    keys.insert(at, FloatKey{time, value, interpolation});
    return *this;
}

float FloatTrack::Evaluate(double time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave only times strictly between the first and last key, so `next` is
    // never the end and always has a predecessor.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const FloatKey& k) { return t < k.time; });
    const FloatKey& b = *next;
    const FloatKey& a = *(next - 1);
    if (a.interpolation == KeyInterpolation::Step || b.time <= a.time) return a.value;
    // Between keys (0, 1) and (2, 0), time 0.5 gives u = 0.25 and the value 0.75.
    const double u = (time - a.time) / (b.time - a.time);
    return static_cast<float>(a.value + (b.value - a.value) * u);
}

ActivationTrack& ActivationTrack::Clip(double start, double end) {
    clips.push_back({start, end});
    return *this;
}
bool ActivationTrack::IsActiveAt(double time) const {
    for (const ActivationClip& c : clips)
        if (time >= c.start && time <= c.end) return true;
    return false;
}
double ActivationTrack::end() const {
    double e = 0;
    for (const ActivationClip& c : clips) e = std::max(e, c.end);
    return e;
}

SignalTrack& SignalTrack::Key(double time, std::string signal) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const SignalKey& k) { return t < k.time; });
    keys.insert(at, SignalKey{time, std::move(signal)});
    return *this;
}

double TimelineAsset::duration() const {
    // Zero counts as a fixed duration; only a negative value falls through to the tracks.
    if (fixedDuration >= 0) return fixedDuration;
    double d = 0;
    for (const auto& t : floatTracks) d = std::max(d, t.end());
    for (const auto& t : activationTracks) d = std::max(d, t.end());
    for (const auto& t : signalTracks) d = std::max(d, t.end());
    return d;
}

FloatTrack& TimelineAsset::AddFloatTrack(std::string trackName) {
    floatTracks.push_back({std::move(trackName), {}});
    return floatTracks.back();
}
ActivationTrack& TimelineAsset::AddActivationTrack(std::string trackName) {
    activationTracks.push_back({std::move(trackName), {}, PostPlaybackState::LeaveAsIs});
    return activationTracks.back();
}
SignalTrack& TimelineAsset::AddSignalTrack(std::string trackName) {
    signalTracks.push_back({std::move(trackName), {}});
    return signalTracks.back();
}

}  // namespace engine

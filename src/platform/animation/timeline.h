#pragma once
// TimelineAsset: a cutscene's keyframed tracks, played by a TimelinePlayer. Tracks are named; the
// player binds each name to what it drives in the scene (a setter, an object, a listener), so one
// asset can play in any scene.
//
//   auto* t = assets.Create<TimelineAsset>("Intro");
//   t->AddFloatTrack("fade").Key(0, 1).Key(2, 0);
//   t->AddActivationTrack("logo").Clip(0.5, 3);
//   t->AddSignalTrack("cues").Key(3, "music");
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace engine {

enum class KeyInterpolation {
    Linear,  // straight to the next key
    Step,    // hold this key's value until the next key
};

struct FloatKey {
    double time = 0;
    float value = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // toward the next key
};

struct FloatTrack {
    std::string name;
    std::vector<FloatKey> keys;  // kept sorted by time

    FloatTrack& Key(double time, float value, KeyInterpolation interpolation = KeyInterpolation::Linear);
    // The first key's value before it, the last key's after it; 0 without keys.
    float Evaluate(double time) const;
    double end() const { return keys.empty() ? 0.0 : keys.back().time; }
};

// What an activation track leaves its object as when the player stops.
enum class PostPlaybackState { LeaveAsIs, Active, Inactive, Revert };

struct ActivationClip {
    double start = 0;
    double end = 0;
};

struct ActivationTrack {
    std::string name;
    std::vector<ActivationClip> clips;
    PostPlaybackState postPlayback = PostPlaybackState::LeaveAsIs;

    ActivationTrack& Clip(double start, double end);
    // Inside some clip, ends included.
    bool IsActiveAt(double time) const;
    double end() const;
};

struct SignalKey {
    double time = 0;
    std::string signal;
};

struct SignalTrack {
    std::string name;
    std::vector<SignalKey> keys;  // kept sorted by time

    SignalTrack& Key(double time, std::string signal);
    double end() const { return keys.empty() ? 0.0 : keys.back().time; }
};

class TimelineAsset : public Asset {
public:
    std::vector<FloatTrack> floatTracks;
    std::vector<ActivationTrack> activationTracks;
    std::vector<SignalTrack> signalTracks;
    // Seconds; negative: the end of the last key or clip.
    double fixedDuration = -1;

    double duration() const;
    // References stay valid until the next track of the same kind is added.
    FloatTrack& AddFloatTrack(std::string name);
    ActivationTrack& AddActivationTrack(std::string name);
    SignalTrack& AddSignalTrack(std::string name);
};

}  // namespace engine

#pragma once
// Voice: one sound being played — an AL source with its clip (or a queue of clips), its level,
// pitch and place. AudioSource, SoundGroups and Playlists are built on voices.
//
// The transport calls (Play, Stop, Pause, UnPause, SetTime) act at once. The settings (the public
// fields) reach the mixer when the audio system syncs its voices at the end of the frame, just
// before it mixes. A voice takes an AL source from the system's pool when it starts and gives it
// back when it stops or finishes; without one (running silently, or every source in use) it still
// keeps time, finishes and loops as if it were heard. A playing voice that stays silent (its level
// under kSilentGain) for kParkAfterSilentSeconds parks: it gives its source back, so the
// output can let go of its clip's buffer, keeps time, and takes a source again at its place at
// the first sync that would make it heard (a faded-out ambience that fades back in).
//
// A voice must not outlive its AudioSystem: a service that owns voices asks for the AudioSystem in
// its constructor, so the system is made before it and ends after it.
#include <cstdint>
#include <deque>

#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// How a positioned voice's level falls with distance past minDistance.
//  - Logarithmic: minDistance / (minDistance + rolloffFactor × (distance − minDistance)), which is
//    minDistance / distance at factor 1 (the inverse-distance law).
//  - Linear: from full at minDistance down to silence at maxDistance.
// Neither falls further past maxDistance.
enum class AudioRolloff { Logarithmic, Linear };

// Level of a positioned voice at `distance`.
float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance, float rolloffFactor = 1);

// Where the listener is, as the audio system sees it this frame.
struct ListenerPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{0, 0, 0, 1};
};

class Voice {
public:
    explicit Voice(AudioSystem& system);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Settings, applied at the next sync.
    float gain = 1;                         // linear, 0..; before the group and the distance
    float pitch = 1;                        // playback speed, clamped to 0..3, times the group's pitch
    bool loop = false;                      // loops the whole queue
    bool mute = false;
    bool ignoreListenerPause = false;       // keeps playing while AudioListener::pause is set
    const AudioMixerGroup* group = nullptr; // null: straight to the listener
    float spatialBlend = 0;                 // 0 = 2-D at the listener, 1 = positioned
    float minDistance = 1;                  // full level up to here, then falling by `rolloff`
    float maxDistance = 500;                // the level stops falling here
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float rolloffFactor = 1;                // how fast a logarithmic rolloff falls
    Vector3 position{0, 0, 0};              // world position of a positioned voice
    Ref<Transform> follow;                  // when alive, `position` follows it at every sync

    // Starts `clip` from `startTime` seconds, replacing whatever was playing or queued.
    void Play(const AudioClip* clip, float startTime = 0);
    // Plays `next` after the queue, with no gap when it has the same channels and rate as the clip
    // playing (otherwise it starts at the first sync after the queue ends). Starts it if idle.
    void Enqueue(const AudioClip* next);
    void Stop();
    void Pause();
    void UnPause();

    // Started and not finished; a voice held by the listener's pause counts as playing, one paused
    // with Pause() does not.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // The clip sounding now (front of the queue), null when idle.
    const AudioClip* clip() const;
    // Clips after the sounding one.
    int queued() const;
    // Whether `clip` is sounding or queued here.
    bool Holds(const AudioClip* clip) const;
    // Whether `clip` is on this voice's AL source (sounding or queued there).
    bool OnSource(const AudioClip* clip) const;
    // Playing, silent for a while, and without its AL source until it is heard again.
    bool parked() const { return parked_; }
    static constexpr double kParkAfterSilentSeconds = 0.5;
    // -100 dB: under a third of the least step of 16-bit output, for a clip at full scale.
    static constexpr float kSilentGain = 1e-5f;
    // Position in the sounding clip, in seconds.
    float time() const;
    void SetTime(float seconds);
    // Order in which voices were last started; lower is older.
    uint64_t startSerial() const { return startSerial_; }

    // The level this voice would be heard at from `listener` with its settings now: gain × group
    // gain × distance level (0 when muted or idle).
    float LevelFrom(const ListenerPose& listener) const;

    // Audio-system steps.
    void Sync(const ListenerPose& listener, bool listenerPaused);
    // After each mix: notes the place, and moves voices without an AL source on by `seconds`.
    void Advance(double seconds, bool listenerPaused);
    float appliedGain() const { return appliedGain_; }
    // The output is being replaced: Detach lets go of the AL source (which dies with its context)
    // and remembers the place as of the last mix; Reattach resumes there on the new output.
    void Detach();
    void Reattach();

private:
    enum class State { Stopped, Playing, Paused };
    void Collect();            // drops finished clips, notices the end
    void StartSource(float startTime);
    void QueueMatching();
    void ReleaseSource();
    void Park();
    int ProcessedBuffers() const;
    float EffectivePitch() const;
    void Apply(const ListenerPose& listener);  // settings onto the AL source
    float SpatialGain(const ListenerPose& listener, Vector3* local) const;

    AudioSystem& system_;
    unsigned int source_ = 0;
    State state_ = State::Stopped;
    std::deque<const AudioClip*> queue_;  // front is sounding; the first alQueued_ are on the source
    int alQueued_ = 0;
    double simTime_ = 0;                  // position in the front clip, for voices without a source
    bool held_ = false;                   // paused on the source by the listener's pause
    uint64_t startSerial_ = 0;
    float appliedGain_ = 0;
    float appliedGainHF_ = 1;             // the low-pass on the source now
    // The settings last sent to the source: only changes are sent, since every AL call takes the
    // mixer's lock and a changed source has its panning worked out again at the next mix.
    struct SentSettings {
        bool valid = false;  // false: send everything (a new source, or a new start)
        float gain = 0, pitch = 1;
        bool looping = false, directChannels = false;
        Vector3 position{0, 0, 0};
    };
    SentSettings sent_;
    float lastTime_ = 0;                  // place in the front clip after the last mix (or as set)
    bool detachedWithSource_ = false;
    double silentFor_ = 0;                // seconds playing on a source at no level
    bool parked_ = false;                 // gave its source back for silence
};

}  // namespace engine

/*
 * Runs one sound on an OpenAL source, or on a clock of its own when it has none. Clips wait in
 * queue_, whose first alQueued_ entries match the buffers on the source one for one, so the two
 * must change together. After Play starts a clip, Sync drops finished clips through Collect and
 * sends changed settings through Apply; after the mix, Advance notes the place, parks a voice that
 * has been silent long enough, or moves a sourceless one on.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3;

// Buffers queued on one OpenAL source must share a format, so QueueMatching tests clips with this.
bool SameFormat(const AudioClip& a, const AudioClip& b) {
    return a.channels() == b.channels() && a.frequency() == b.frequency();
}

}  // namespace

float RolloffGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance, float rolloffFactor) {
    // The floor keeps the logarithmic division away from 0, and a NaN distance counts as lo, which
    // gives full level. With lo 1 and hi 11, a distance of 6 gives 1 - 5/10 = 0.5 on the linear
    // curve; at factor 2 the logarithmic one gives 1 / (1 + 2 * 5), about 0.09.
    const float lo = std::max(minDistance, 1e-3f);
    const float hi = std::max(maxDistance, lo);
    const float d = std::clamp(std::isnan(distance) ? lo : distance, lo, hi);
    if (rolloff == AudioRolloff::Linear) return hi > lo ? 1 - (d - lo) / (hi - lo) : 1.f;
    return lo / (lo + std::max(0.f, rolloffFactor) * (d - lo));
}

Voice::Voice(AudioSystem& system) : system_(system) { system_.Add(this); }

Voice::~Voice() {
    ReleaseSource();
    system_.Remove(this);
}

// ---------------------------------------------------------------- transport

void Voice::Play(const AudioClip* clip, float startTime) {
    Stop();
    if (!clip) return;
    queue_.push_back(clip);
    state_ = State::Playing;
    startSerial_ = system_.NextStartSerial();
    startTime = std::clamp(startTime, 0.f, clip->length());
    // Both places are set because it is not known yet whether a source will be had: simTime_ runs
    // a voice without one, lastTime_ is the place noted for a voice with one.
    simTime_ = startTime;
    lastTime_ = startTime;
    source_ = system_.AcquireSource();
    if (source_) StartSource(startTime);
}

void Voice::Enqueue(const AudioClip* next) {
    if (!next) return;
    if (state_ == State::Stopped) {
        Play(next);
        return;
    }
    // The source may have run dry since the last sync while state_ still says Playing; Collect
    // settles that first.
    Collect();
    if (state_ == State::Stopped) {  // it had just finished
        Play(next);
        return;
    }
    queue_.push_back(next);
    if (source_) QueueMatching();
}

bool Voice::Holds(const AudioClip* clip) const { return std::find(queue_.begin(), queue_.end(), clip) != queue_.end(); }

bool Voice::OnSource(const AudioClip* clip) const {
    if (!source_) return false;
    const auto end = queue_.begin() + std::min<std::ptrdiff_t>(alQueued_, static_cast<std::ptrdiff_t>(queue_.size()));
    return std::find(queue_.begin(), end, clip) != end;
}

void Voice::Stop() {
    ReleaseSource();
    queue_.clear();
    alQueued_ = 0;
    state_ = State::Stopped;
    held_ = false;
    simTime_ = 0;
    silentFor_ = 0;
    parked_ = false;
}

void Voice::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    // While held_ is set, the listener's pause has already stopped the source, so just state_
    // changes. UnPause likewise leaves it waiting then, and Sync starts it when the hold ends.
    if (source_ && !held_) alSourcePause(source_);
}

void Voice::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (source_ && !held_) alSourcePlay(source_);
}

void Voice::SetTime(float seconds) {
    // AL_SEC_OFFSET counts from the first buffer on the source, so finished clips must come off
    // before seeking in the sounding one.
    Collect();
    if (state_ == State::Stopped || queue_.empty()) return;
    const float t = std::clamp(seconds, 0.f, queue_.front()->length());
    simTime_ = t;
    lastTime_ = t;
    if (source_) alSourcef(source_, AL_SEC_OFFSET, t);
}

// ---------------------------------------------------------------- queries

int Voice::ProcessedBuffers() const {
    if (!source_ || alQueued_ == 0) return 0;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    return std::clamp(processed, 0, alQueued_ - 1);  // the last one is sounding, or finished
}

bool Voice::isPlaying() const {
    if (state_ != State::Playing) return false;
    if (!source_ || held_) return true;
    ALint st = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &st);
    // A stopped source is done, unless a clip of another format waits to start at the next sync.
    return st != AL_STOPPED || queue_.size() > static_cast<size_t>(alQueued_);
}

const AudioClip* Voice::clip() const {
    if (state_ == State::Stopped || queue_.empty()) return nullptr;
    // Finished clips may sit at the front until Collect runs, so the processed count is the index
    // of the sounding clip.
    return queue_[static_cast<size_t>(ProcessedBuffers())];
}

int Voice::queued() const {
    if (state_ == State::Stopped || queue_.empty()) return 0;
    return static_cast<int>(queue_.size()) - ProcessedBuffers() - 1;
}

float Voice::time() const {
    if (state_ == State::Stopped || queue_.empty()) return 0;
    if (!source_) return static_cast<float>(simTime_);
    ALint st = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &st);
    if (st == AL_INITIAL) return lastTime_;  // not started yet: AL holds the offset back till then
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still on the source, finished ones included.
    const int processed = ProcessedBuffers();
    // With one finished clip of 88,200 frames and an offset of 132,300, the sounding clip is
    // 44,100 frames in, or 1 second at 44,100 Hz. A buffer can finish between the two AL queries
    // and make the result negative, hence the floor at 0 below.
    int64_t frames = offset;
    for (int i = 0; i < processed; ++i) frames -= queue_[static_cast<size_t>(i)]->samples();
    const AudioClip* sounding = queue_[static_cast<size_t>(processed)];
    return static_cast<float>(std::max<int64_t>(frames, 0)) / static_cast<float>(sounding->frequency());
}

// ---------------------------------------------------------------- the AL source

void Voice::StartSource(float startTime) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alQueued_ = 0;
    QueueMatching();
    if (alQueued_ == 0) {  // the clip could not be loaded: keep time without sound
        ReleaseSource();
        return;
    }
    if (startTime > 0) alSourcef(source_, AL_SEC_OFFSET, startTime);
    lastTime_ = startTime;
    // Settings now rather than at the next sync: a sound device starts mixing at once.
    appliedGainHF_ = -1;
    // This and the -1 above make Apply send every setting, as what was last sent went to an
    // earlier source or start.
    sent_.valid = false;
    Apply(system_.listenerPose());
    held_ = AudioListener::pause && !ignoreListenerPause;
    if (state_ == State::Playing && !held_) alSourcePlay(source_);
}

void Voice::QueueMatching() {
    // Goes on from the first clip not yet on the source. With two stereo clips of one rate and
    // then a mono one, the first two are queued and the third waits until Collect finds the source
    // stopped. A clip without a buffer also ends the loop and is tried again on the next call.
    while (static_cast<size_t>(alQueued_) < queue_.size()) {
        const AudioClip* next = queue_[static_cast<size_t>(alQueued_)];
        if (alQueued_ > 0 && !SameFormat(*queue_.front(), *next)) break;
        ALuint buffer = system_.BufferFor(*next);
        if (!buffer) break;
        alSourceQueueBuffers(source_, 1, &buffer);
        ++alQueued_;
    }
}

void Voice::ReleaseSource() {
    if (!source_) return;
    system_.ReleaseSource(source_);
    source_ = 0;
    alQueued_ = 0;
}

void Voice::Collect() {
    if (state_ == State::Stopped || !source_) return;
    ALint st = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &st);
    if (st == AL_STOPPED) {
        // Everything queued on the source has played.
        queue_.erase(queue_.begin(), queue_.begin() + alQueued_);
        alSourcei(source_, AL_BUFFER, 0);
        alQueued_ = 0;
        if (!queue_.empty()) {
            StartSource(0);
        } else {
            ReleaseSource();
            state_ = State::Stopped;
            held_ = false;
        }
        return;
    }
    // The last queued buffer is never counted, so the sounding clip stays at the front. Unqueue
    // and pop go in step to keep queue_ and the source matched.
    const int processed = ProcessedBuffers();
    for (int i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue_.pop_front();
        --alQueued_;
    }
    QueueMatching();
}

// ---------------------------------------------------------------- the frame

float Voice::EffectivePitch() const {
    // The clamp comes before the group's factor: a pitch of 5 in a group at 0.5 gives 3 * 0.5 =
    // 1.5.
    return std::clamp(pitch, 0.f, kMaxPitch) * (group ? std::max(0.f, group->pitch()) : 1.f);
}

float Voice::SpatialGain(const ListenerPose& listener, Vector3* local) const {
    // Where the voice is heard, in the listener's frame; 2-D voices sit at the listener.
    *local = {0, 0, 0};
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend <= 0) return 1;
    const Transform* t = follow.get();
    const Vector3 at = t ? t->position() : position;
    const Vector3 offset = Quaternion::Inverse(listener.rotation) * (at - listener.position);
    const float distance = offset.magnitude();
    if (distance > 1e-4f) {
        // Part-way blends pull the direction toward straight ahead (the 2-D image).
        const Vector3 direction = offset / distance;
        *local = Vector3::LerpUnclamped(Vector3::forward, direction, blend).normalized();
        // At blend 0.5 a voice straight behind cancels out (forward plus backward is 0), so its
        // true direction is used.
        if (local->sqrMagnitude() == 0) *local = direction;
    }
    // Moves from 1 toward the rolloff: a rolloff of 0.2 at blend 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    // `local` holds just a direction, so distance acts through this gain.
    return 1 + (RolloffGain(rolloff, distance, minDistance, maxDistance, rolloffFactor) - 1) * blend;
}

// Worked out from the fields as they are now, not taken from appliedGain_, which is as old as the
// last sync. A paused voice keeps its level.
float Voice::LevelFrom(const ListenerPose& listener) const {
    if (state_ == State::Stopped || mute) return 0;
    Vector3 local;
    const float groupGain = group ? group->gain() : 1.f;
    return std::max(0.f, gain) * groupGain * SpatialGain(listener, &local);
}

void Voice::Apply(const ListenerPose& listener) {
    Vector3 local;
    const float spatial = SpatialGain(listener, &local);
    const float groupGain = group ? group->gain() : 1.f;
    appliedGain_ = mute ? 0.f : std::max(0.f, gain) * groupGain * spatial;
    // The level is worked out even without a source, because Sync reads it to tell when a parked
    // voice is heard again.
    if (!source_) return;
    const bool all = !sent_.valid;
    sent_.valid = true;
    if (all || sent_.gain != appliedGain_) alSourcef(source_, AL_GAIN, sent_.gain = appliedGain_);
    if (const float p = EffectivePitch(); all || sent_.pitch != p) alSourcef(source_, AL_PITCH, sent_.pitch = p);
    if (all || sent_.looping != loop) alSourcei(source_, AL_LOOPING, (sent_.looping = loop) ? AL_TRUE : AL_FALSE);
    // OpenAL is right-handed with -z ahead; the engine is left-handed with +z ahead.
    if (const Vector3 at{local.x, local.y, -local.z}; all || at.x != sent_.position.x || at.y != sent_.position.y ||
                                                      at.z != sent_.position.z) {
        sent_.position = at;
        alSource3f(source_, AL_POSITION, at.x, at.y, at.z);
    }
    // 2-D stereo clips keep their channels; positioned ones are heard from their place.
    const bool stereo2D = spatialBlend <= 0 && !queue_.empty() && queue_.front()->channels() == 2;
    if (all || sent_.directChannels != stereo2D)
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, (sent_.directChannels = stereo2D) ? AL_TRUE : AL_FALSE);
    const float hf = group ? group->lowpassGainHF() : 1.f;
    if (std::fabs(hf - appliedGainHF_) > 1e-4f) {
        system_.lowPass().Apply(source_, hf);
        appliedGainHF_ = hf;
    }
}

void Voice::Sync(const ListenerPose& listener, bool listenerPaused) {
    Collect();
    if (state_ == State::Stopped) {
        appliedGain_ = 0;
        return;
    }
    if (Transform* t = follow.get()) position = t->position();
    Apply(listener);

    const bool hold = listenerPaused && !ignoreListenerPause;
    if (!source_ && parked_ && state_ == State::Playing && appliedGain_ >= kSilentGain && !queue_.empty()) {
        // Heard again: back on a source where it has got to.
        parked_ = false;
        silentFor_ = 0;
        const float at = std::clamp(static_cast<float>(simTime_), 0.f, queue_.front()->length());
        source_ = system_.AcquireSource();
        if (source_) {
            StartSource(at);  // applies the settings and the listener's pause
            return;
        }
    }
    if (!source_) {
        held_ = hold;
        return;
    }
    // A voice paused with Pause() gets no AL call here, as its source is already paused; held_
    // still follows the hold, so UnPause knows whether it may start the source.
    if (state_ == State::Playing && hold != held_) {
        if (hold) alSourcePause(source_);
        else alSourcePlay(source_);
    }
    held_ = hold;
}

void Voice::Advance(double seconds, bool listenerPaused) {
    // Noted while the source exists, since Detach resumes from this place.
    if (source_ && state_ != State::Stopped) lastTime_ = time();
    if (source_ && state_ == State::Playing && !held_ && appliedGain_ < kSilentGain) {
        // The silence must be unbroken: at 0.25 s per mix the second silent one parks the voice,
        // while an audible, paused or held one sets the count back to 0.
        if ((silentFor_ += seconds) >= kParkAfterSilentSeconds) Park();
        return;
    }
    silentFor_ = 0;
    if (source_ || state_ != State::Playing || (listenerPaused && !ignoreListenerPause)) return;
    simTime_ += seconds * EffectivePitch();
    // Steps over as many clips as the time covers: at 2.5 s with clips of 1 s and 2 s, the first
    // is dropped and the place is 1.5 s into the second. A looping voice puts the front clip back
    // at the end, so its queue turns round instead of running out.
    while (!queue_.empty()) {
        const double length = queue_.front()->length();
        if (simTime_ < length) return;
        simTime_ -= length;
        if (loop) {
            queue_.push_back(queue_.front());
        }
        queue_.pop_front();
    }
    state_ = State::Stopped;
    simTime_ = 0;
}

void Voice::Park() {
    Collect();  // the sounding clip at the front
    if (!source_ || state_ != State::Playing) return;
    // Must come before ReleaseSource: without a source, time() just returns simTime_.
    simTime_ = time();
    lastTime_ = static_cast<float>(simTime_);
    ReleaseSource();
    parked_ = true;
    silentFor_ = 0;
}

// ---------------------------------------------------------------- a new output

void Voice::Detach() {
    // Lets Reattach leave alone a voice that was already running without a source, such as a
    // parked one.
    detachedWithSource_ = source_ != 0;
    if (!source_) return;
    source_ = 0;  // it goes with its context
    alQueued_ = 0;
    simTime_ = lastTime_;
}

void Voice::Reattach() {
    if (!detachedWithSource_) return;
    detachedWithSource_ = false;
    if (state_ == State::Stopped || queue_.empty()) return;
    const float at = std::clamp(static_cast<float>(simTime_), 0.f, queue_.front()->length());
    source_ = system_.AcquireSource();
    if (source_) StartSource(at);
}

}  // namespace engine

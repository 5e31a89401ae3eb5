/*
 * Plays a timeline asset by moving a play head and pushing the tracks' values into bound setters,
 * objects and signal listeners. Tick picks the time step, Advance moves the head and handles the
 * end, then Evaluate applies float and activation tracks before EmitSignals raises the keys
 * passed. A signal cursor follows the head so that no step raises a key again that an earlier one
 * covered. The started flag outlives a pause, which lets Play tell a resume from a fresh run.
 */
#include "platform/animation/timeline_player.h"

#include <cmath>
#include <exception>

#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

namespace {
// Just before `t`, so that a signal exactly at the start of playback is raised.
double Before(double t) { return std::nextafter(t, -1e300); }
}  // namespace

void TimelinePlayer::Awake() {
    if (playOnAwake && playableAsset) Play();
}
void TimelinePlayer::OnEnable() { AnimationSystem::Get().Add(this); }
void TimelinePlayer::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}
TimelinePlayer::~TimelinePlayer() {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

void TimelinePlayer::SetTime(double seconds) {
    time_ = seconds;
    // The cursor moves along, so during a run a key exactly at `seconds` counts as already raised.
    signalCursor_ = seconds;
}

void TimelinePlayer::Play(const TimelineAsset* asset) {
    if (asset != playableAsset) {
        // Stopping comes before the swap because the post-playback states are read from the old
        // asset's tracks.
        if (started_) Stop();
        playableAsset = asset;
    }
    Play();
}

void TimelinePlayer::Play() {
    if (!playableAsset) {
        Debug::LogWarning("TimelinePlayer on '" + gameObject().name + "': Play without a timeline asset");
        return;
    }
    if (state_ == PlayState::Playing) return;
    if (!started_) {
        started_ = true;
        // Only a fresh run steps the cursor back; a resume keeps it, so a key at the pause time is
        // not raised twice.
        signalCursor_ = Before(time_);
        for (ActivationBinding& b : activationBindings_) {
            // Initial states must be recorded before Evaluate below switches the objects.
            b.hasInitial = b.target.get() != nullptr;
            if (GameObject* go = b.target.get()) b.initial = go->activeSelf();
        }
    }
    state_ = PlayState::Playing;
    Evaluate();
    EmitSignals(signalCursor_, time_);
    played.Invoke();
}

void TimelinePlayer::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke();
}

void TimelinePlayer::Stop() {
    // A paused run can still be stopped, but a second Stop does nothing, so `stopped` is raised
    // once per run.
    if (!started_) return;
    started_ = false;
    state_ = PlayState::Paused;
    time_ = 0;
    signalCursor_ = 0;
    // The play head and flags are already reset here, so a `stopped` listener may call Play and
    // begin a new run.
    ApplyPostPlayback();
    stopped.Invoke();
}

void TimelinePlayer::ApplyPostPlayback() {
    if (!playableAsset) return;
    for (const ActivationTrack& track : playableAsset->activationTracks) {
        for (const ActivationBinding& b : activationBindings_) {
            GameObject* go = b.track == track.name ? b.target.get() : nullptr;
            if (!go) continue;
            switch (track.postPlayback) {
                case PostPlaybackState::LeaveAsIs: break;
                case PostPlaybackState::Active: go->SetActive(true); break;
                case PostPlaybackState::Inactive: go->SetActive(false); break;
                case PostPlaybackState::Revert:
                    // Without a state recorded at the start of the run, the object is left as it
                    // is.
                    if (b.hasInitial) go->SetActive(b.initial);
                    break;
            }
        }
    }
}

void TimelinePlayer::Evaluate() {
    if (!playableAsset) return;
    for (const FloatTrack& track : playableAsset->floatTracks)
        for (auto& [name, setter] : floatBindings_)
            if (name == track.name && setter) setter(track.Evaluate(time_));
    for (const ActivationTrack& track : playableAsset->activationTracks)
        for (const ActivationBinding& b : activationBindings_)
            if (GameObject* go = b.track == track.name ? b.target.get() : nullptr) go->SetActive(track.IsActiveAt(time_));
}

void TimelinePlayer::EmitSignals(double from, double to) {
    // An empty or backward range raises nothing, as when resuming with the head where it was
    // paused.
    if (!playableAsset || !(to > from)) return;
    // Collect first: a listener may stop or rebind the player.
    std::vector<std::pair<double, std::string>> due;
    for (const SignalTrack& track : playableAsset->signalTracks)
        for (const SignalKey& k : track.keys)
            if (k.time > from && k.time <= to) due.emplace_back(k.time, k.signal);
    // Keys are gathered track by track, so they need sorting; the stable sort keeps track order
    // for equal times.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Set before the listeners run, so that a Stop or SetTime made by one of them is not
    // overwritten afterwards.
    signalCursor_ = to;
    for (const auto& [t, signal] : due) {
        // A failing listener (an empty Ref) is logged; the later signals still go out.
        try {
            signalEmitted.Invoke(signal);
        } catch (const std::exception& e) {
            Debug::LogError("TimelinePlayer on '" + gameObject().name + "', signal '" + signal + "': " + e.what());
        }
    }
}

void TimelinePlayer::Tick() {
    if (state_ != PlayState::Playing) return;
    switch (timeUpdateMode) {
        case DirectorUpdateMode::GameTime: Advance(Time::deltaTime); break;
        case DirectorUpdateMode::UnscaledGameTime: Advance(Time::unscaledDeltaTime); break;
        case DirectorUpdateMode::Manual: break;
    }
}

void TimelinePlayer::Advance(double seconds) {
    if (state_ != PlayState::Playing || !playableAsset) return;
    const double d = duration();
    double t = time_ + seconds;
    // Reaching the duration exactly already counts as the end.
    if (t < d) {
        time_ = t;
        Evaluate();
        EmitSignals(signalCursor_, time_);
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            // Later steps land here again and re-apply the tracks, but with the cursor at `d` no
            // signal repeats.
            time_ = d;
            Evaluate();
            EmitSignals(signalCursor_, d);
            break;
        case DirectorWrapMode::Loop: {
            // The rest of this round goes out before the wrap. With d = 2, a step of 0.3 from 1.9
            // raises keys in (1.9, 2], then sets the head to 0.2.
            EmitSignals(signalCursor_, d);
            if (state_ != PlayState::Playing) return;  // a signal stopped it
            time_ = d > 0 ? std::fmod(t, d) : 0.0;
            Evaluate();
            // Starting just below zero includes a key at time 0 in each new round.
            EmitSignals(Before(0), time_);
            break;
        }
        case DirectorWrapMode::None:
            time_ = d;
            Evaluate();
            // The last signals must go out before Stop resets the cursor.
            EmitSignals(signalCursor_, d);
            Stop();
            break;
    }
}

void TimelinePlayer::BindFloat(std::string track, std::function<void(float)> setter) {
    for (auto& [name, fn] : floatBindings_)
        if (name == track) {
            fn = std::move(setter);
            return;
        }
    floatBindings_.emplace_back(std::move(track), std::move(setter));
}

void TimelinePlayer::BindActivation(std::string track, Ref<GameObject> target) {
    for (ActivationBinding& b : activationBindings_)
        if (b.track == track) {
            b.target = target;
            // The recorded state belonged to the previous object, so Revert must not apply it to
            // the new one.
            b.hasInitial = false;
            return;
        }
    activationBindings_.push_back({std::move(track), target});
}

void TimelinePlayer::ClearBindings() {
    floatBindings_.clear();
    activationBindings_.clear();
}

}  // namespace engine

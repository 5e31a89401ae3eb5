#pragma once
// TimelinePlayer: plays a TimelineAsset on the scene — float tracks call bound setters, activation
// tracks switch bound objects on inside their clips, signal keys raise `signalEmitted`.
//
// While playing, time advances in the animation step (scaled game time, unscaled, or only through
// SetTime/Evaluate in Manual mode) and the tracks are applied at the new time; every signal key
// passed on the way is raised once, in time order. At the end the wrap mode decides: Hold stays at
// the end (still playing, `time` == `duration`), Loop goes round again, None stops (time back to
// 0, `stopped` raised). Tracks without a binding do nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/timeline.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

class TimelinePlayer : public Behaviour {
public:
    explicit TimelinePlayer(const TimelineAsset* asset = nullptr) : playableAsset(asset) {}

    const TimelineAsset* playableAsset = nullptr;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    Event<> played;
    Event<> paused;
    Event<> stopped;
    Event<const std::string&> signalEmitted;

    double time() const { return time_; }
    // Moves the play head without raising the signals in between; the tracks follow at the next
    // step (or Evaluate).
    void SetTime(double seconds);
    double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }
    PlayState state() const { return state_; }

    // From where the play head is (the start after a Stop). Does nothing while playing.
    void Play();
    void Play(const TimelineAsset* asset);
    void Pause();
    void Resume() { Play(); }
    // Back to the start, not playing; activation tracks take their post-playback state.
    void Stop();
    // Applies the tracks at the current time.
    void Evaluate();

    void BindFloat(std::string track, std::function<void(float)> setter);
    void BindActivation(std::string track, Ref<GameObject> target);
    void ClearBindings();

    // One step of the animation system: advances by this frame's time unless Manual.
    void Tick();
    // Advances a playing timeline by `seconds`.
    void Advance(double seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~TimelinePlayer() override;

private:
    struct ActivationBinding {
        std::string track;
        Ref<GameObject> target;
        bool hasInitial = false;
        bool initial = false;  // activeSelf when playback began, for PostPlaybackState::Revert
    };
    // Raises the signals with times in (from, to].
    void EmitSignals(double from, double to);
    void ApplyPostPlayback();

    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    bool started_ = false;      // played since the last Stop
    double signalCursor_ = 0;   // signals at or before this time were raised
    std::vector<std::pair<std::string, std::function<void(float)>>> floatBindings_;
    std::vector<ActivationBinding> activationBindings_;
};

}  // namespace engine

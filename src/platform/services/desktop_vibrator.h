#pragma once
// DesktopVibrator: plays vibration requests as game-controller rumble through a callback the window
// layer sets once a controller is attached (SDL_GameControllerRumble behind it). While no callback is
// set, requests are dropped: there is nothing to shake.
//
// A waveform plays step by step on the vibrator's clock (unscaled game time by default), advanced by
// Tick every frame: entering a step rumbles both motors at amplitude / 255 (the default amplitude is
// full strength) for the rest of the step plus a little slack to bridge frame gaps; a zero amplitude
// is silence. When the last step ends, the rumble stops, or the waveform loops to its repeat index.
// A pattern (below API 26) alternates silence and full strength. A new request replaces the playing
// one; Cancel stops it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services/vibrator.h"

namespace engine {

class DesktopVibrator : public Vibrator {
public:
    // Strengths 0..1 for the low- and high-frequency motors, and how long to keep them running.
    using Rumble = std::function<void(float lowFrequency, float highFrequency, uint32_t durationMs)>;
    using Clock = std::function<double()>;  // seconds

    // Rumbles outlast their step by this much unless the next step or the end replaces them.
    static constexpr uint32_t kSlackMs = 50;

    // Without a clock, unscaled game time (Time::unscaledTimeAsDouble).
    explicit DesktopVibrator(Clock clock = {});

    // An empty callback detaches the controller (and forgets what was playing).
    void SetRumble(Rumble rumble);
    bool hasRumble() const { return static_cast<bool>(rumble_); }
    // A request is still being played.
    bool playing() const { return active_.has_value(); }

    void Tick() override;

protected:
    void Play(const VibrationRequest& request) override;
    bool DeviceHasAmplitudeControl() const override { return true; }

private:
    struct Active {
        std::vector<int64_t> timings;
        std::vector<float> strengths;
        int repeatIndex = -1;
        size_t step = 0;
        double stepEnd = 0;  // clock seconds
    };

    // Moves through every step that has ended by `now`, then rumbles the current one.
    void Advance(double now, bool stepChanged);
    void Stop();
    double Now() const;

    Clock clock_;
    Rumble rumble_;
    std::optional<Active> active_;
};

}  // namespace engine

/*
 * Turns vibration requests into timed calls of the rumble callback. Play works out one strength
 * per timing, stores the result in active_ and starts the first step; Tick then lets Advance
 * follow the clock. The callback is called again only when the step changes, not on every Tick.
 */
#include "platform/services/desktop_vibrator.h"

#include <cmath>
#include <numeric>

#include "platform/core/time.h"

namespace engine {

namespace {

float Strength(int amplitude) {
    // Tested first because the default stands for full strength rather than a level to divide.
    if (amplitude == kDefaultAmplitude) return 1.f;
    return static_cast<float>(amplitude) / static_cast<float>(kMaxAmplitude);
}

}  // namespace

DesktopVibrator::DesktopVibrator(Clock clock) : clock_(std::move(clock)) {}

double DesktopVibrator::Now() const { return clock_ ? clock_() : Time::unscaledTimeAsDouble; }

void DesktopVibrator::SetRumble(Rumble rumble) {
    rumble_ = std::move(rumble);
    if (!rumble_) active_.reset();
}

void DesktopVibrator::Play(const VibrationRequest& request) {
    if (!rumble_) return;
    if (request.kind == VibrationRequest::Kind::Cancel) {
        if (active_) Stop();
        return;
    }
    Active a;
    a.timings = request.timings;
    a.repeatIndex = request.repeatIndex;
    for (size_t i = 0; i < a.timings.size(); ++i) {
        if (request.kind == VibrationRequest::Kind::Pattern) {
            // Odd entries shake: timings {100, 200} mean 100 ms of silence, then 200 ms at full
            // strength.
            a.strengths.push_back(i % 2 == 1 ? 1.f : 0.f);
        } else {
            a.strengths.push_back(Strength(i < request.amplitudes.size() ? request.amplitudes[i] : kDefaultAmplitude));
        }
    }
    // A loop that takes no time would never end.
    if (a.repeatIndex >= 0 &&
        std::accumulate(a.timings.begin() + a.repeatIndex, a.timings.end(), int64_t{0}) <= 0)
        a.repeatIndex = -1;
    const double now = Now();
    // Needs at least one timing. The same clock reading goes to Advance, so the first step gets
    // its full length.
    a.stepEnd = now + static_cast<double>(a.timings[0]) / 1000.0;
    active_ = std::move(a);
    Advance(now, true);
}

void DesktopVibrator::Tick() {
    if (active_ && rumble_) Advance(Now(), false);
}

void DesktopVibrator::Advance(double now, bool stepChanged) {
    Active& a = *active_;
    while (now >= a.stepEnd) {
        size_t next = a.step + 1;
        if (next >= a.timings.size()) {
            if (a.repeatIndex < 0) {
                // Stop resets active_, so the reference a is dead afterwards and the method must
                // return.
                Stop();
                return;
            }
            next = static_cast<size_t>(a.repeatIndex);
        }
        a.step = next;
        // Counts from the old end, not from now, so late ticks add no drift. With 100 ms steps
        // from 0 and a tick at 130 ms, the second step still ends at 200 ms and rumbles for 70 +
        // 50 ms.
        a.stepEnd += static_cast<double>(a.timings[next]) / 1000.0;
        stepChanged = true;
    }
    if (!stepChanged) return;
    const float s = a.strengths[a.step];
    if (s <= 0) {
        rumble_(0, 0, 0);
    } else {
        // Whole milliseconds, not rounded up by the clock's float noise.
        const double remainingMs = std::ceil((a.stepEnd - now) * 1000.0 - 1e-6);
        rumble_(s, s, static_cast<uint32_t>(remainingMs) + kSlackMs);
    }
}

void DesktopVibrator::Stop() {
    active_.reset();
    // An explicit zero cuts off the slack of the last rumble.
    if (rumble_) rumble_(0, 0, 0);
}

}  // namespace engine

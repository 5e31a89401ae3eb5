/*
 * Turns each call into one VibrationRequest and hands it to the virtual Play. Both Vibrate
 * overloads first refuse what cannot play, then clamp what is out of range, and read apiLevel at
 * the time of the call to choose the request form. A refused call returns before Play, so the
 * device hears nothing of it.
 */
#include "platform/services/vibrator.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/core/log.h"

namespace engine {

// The int64_t seed makes the sum run in 64 bits. One pass is counted whatever repeatIndex says,
// and no timings give 0.
int64_t VibrationRequest::totalMilliseconds() const { return std::accumulate(timings.begin(), timings.end(), int64_t{0}); }

void Vibrator::Vibrate(int64_t milliseconds, int amplitude) {
    if (milliseconds <= 0) {
        Debug::LogWarning("Vibrator: a one-shot of " + std::to_string(milliseconds) + " ms plays nothing");
        return;
    }
    // kDefaultAmplitude is -1, so it has to be let through before the below-1 test; 0 and -2 both
    // stop here.
    if (amplitude != kDefaultAmplitude && amplitude < 1) {
        Debug::LogWarning("Vibrator: a one-shot at amplitude " + std::to_string(amplitude) + " plays nothing");
        return;
    }
    if (amplitude > kMaxAmplitude) {
        Debug::LogWarning("Vibrator: amplitude " + std::to_string(amplitude) + " clamped to 255");
        amplitude = kMaxAmplitude;
    }
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::OneShot;
    request.timings = {milliseconds};
    if (apiLevel >= 26) request.amplitudes = {amplitude};
    Play(request);
}

void Vibrator::Vibrate(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeatIndex) {
    if (timings.empty() || timings.size() != amplitudes.size()) {
        Debug::LogError("Vibrator: a waveform needs as many amplitudes as timings and at least one step (got " +
                        std::to_string(timings.size()) + " timings, " + std::to_string(amplitudes.size()) +
                        " amplitudes); nothing played");
        return;
    }
    VibrationRequest request;
    request.timings.assign(timings.begin(), timings.end());
    request.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    // Negative steps are set to 0, not removed, so timings and amplitudes stay paired by index.
    if (std::any_of(request.timings.begin(), request.timings.end(), [](int64_t t) { return t < 0; })) {
        Debug::LogWarning("Vibrator: negative waveform timings clamped to 0");
        for (int64_t& t : request.timings) t = std::max<int64_t>(t, 0);
    }
    // kDefaultAmplitude has no special meaning in a waveform: its -1 becomes 0, which is off.
    if (std::any_of(request.amplitudes.begin(), request.amplitudes.end(),
                    [](int a) { return a < 0 || a > kMaxAmplitude; })) {
        Debug::LogWarning("Vibrator: waveform amplitudes clamped to 0..255");
        for (int& a : request.amplitudes) a = std::clamp(a, 0, kMaxAmplitude);
    }
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn huge and count
    // as outside.
    if (repeatIndex < -1 || repeatIndex >= static_cast<int>(request.timings.size())) {
        Debug::LogWarning("Vibrator: repeat index " + std::to_string(repeatIndex) + " is outside the waveform; played once");
        repeatIndex = -1;
    }
    request.repeatIndex = repeatIndex;
    if (apiLevel >= 26) {
        request.kind = VibrationRequest::Kind::Waveform;
    } else {
        request.kind = VibrationRequest::Kind::Pattern;
        request.amplitudes.clear();
    }
    Play(request);
}

// A default request already has Kind::Cancel and no timings.
void Vibrator::Cancel() { Play(VibrationRequest{}); }

}  // namespace engine

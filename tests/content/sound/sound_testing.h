#pragma once
// Readings of generated PCM for the sound content tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace soundtest {

// One channel of interleaved PCM.
inline std::vector<float> Channel(const std::vector<float>& pcm, int channels, int channel) {
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(channel); i < pcm.size(); i += static_cast<size_t>(channels)) out.push_back(pcm[i]);
    return out;
}

inline float Peak(const std::vector<float>& pcm) {
    float p = 0;
    for (float s : pcm) p = std::max(p, std::fabs(s));
    return p;
}

inline float Rms(const std::vector<float>& pcm) {
    double sum = 0;
    for (float s : pcm) sum += static_cast<double>(s) * s;
    return pcm.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(pcm.size())));
}

inline bool AllFinite(const std::vector<float>& pcm) {
    return std::all_of(pcm.begin(), pcm.end(), [](float s) { return std::isfinite(s); });
}

// Sign changes per second / 2: the frequency of a pure tone.
inline float Frequency(const std::vector<float>& mono, int rate) {
    int crossings = 0;
    for (size_t i = 1; i < mono.size(); ++i)
        if ((mono[i - 1] < 0) != (mono[i] < 0)) ++crossings;
    return static_cast<float>(crossings) / 2.f * static_cast<float>(rate) / static_cast<float>(mono.size());
}

// How far a loop jumps where its end meets its start, against the 99.9th percentile of its
// sample-to-sample steps (1 or less: the seam is no rougher than the sound itself).
inline float SeamRoughness(const std::vector<float>& mono) {
    std::vector<float> steps;
    for (size_t i = 1; i < mono.size(); ++i) steps.push_back(std::fabs(mono[i] - mono[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000), steps.end());
    const float typical = std::max(steps[steps.size() * 999 / 1000], 1e-6f);
    return std::fabs(mono.front() - mono.back()) / typical;
}

// Times (seconds) of the attacks in a sound: 5 ms windows whose energy of change (which stresses
// attacks over held notes) jumps well above the loudest of the 60 ms before, at least 40 ms apart.
// A note starting within a window is read as that window's start, so up to 5 ms early.
inline std::vector<double> Onsets(const std::vector<float>& mono, int rate) {
    const size_t window = static_cast<size_t>(rate) / 200;
    std::vector<double> energy;
    for (size_t start = 1; start + window < mono.size(); start += window) {
        double e = 0;
        for (size_t i = start; i < start + window; ++i) {
            const double d = mono[i] - mono[i - 1];
            e += d * d;
        }
        energy.push_back(e);
    }
    const double loudest = *std::max_element(energy.begin(), energy.end());
    std::vector<double> onsets;
    constexpr size_t kLookBack = 12;
    for (size_t k = kLookBack; k < energy.size(); ++k) {
        const double before = *std::max_element(energy.begin() + static_cast<std::ptrdiff_t>(k - kLookBack),
                                                energy.begin() + static_cast<std::ptrdiff_t>(k));
        const double t = static_cast<double>(k * window) / rate;
        if (energy[k] > 4 * before && energy[k] > loudest * 1e-4 && (onsets.empty() || t - onsets.back() > 0.04))
            onsets.push_back(t);
    }
    return onsets;
}

}  // namespace soundtest

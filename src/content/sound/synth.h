#pragma once
// The small synthesiser the game's sounds, music and ambiences are made with: oscillators,
// envelopes, filters, a delay and a reverb, and helpers for mono and stereo PCM buffers.
// Everything is deterministic: the same calls give the same samples on every machine.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

using Mono = std::vector<float>;
using Stereo = std::vector<float>;  // interleaved left, right

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// Frequency of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(float midi);
// sin(2π × turns), from a table: cheap enough to call per sample in every voice.
float SinTurns(float turns);
// Seconds to samples at `rate`, rounded.
size_t Samples(float seconds, int rate);

// A seeded random stream (xorshift32): noise and every random choice in the content.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    uint32_t Next();
    float Unit() { return static_cast<float>(Next() >> 8) * (1.f / 16777216.f); }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    float White() { return Unit() * 2 - 1; }
    int Int(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

private:
    uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One oscillator; saw and square are band-limited (PolyBLEP), so high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(Wave wave, int rate, uint32_t seed = 1, float phase = 0)
        : wave_(wave), rate_(static_cast<float>(rate)), phase_(phase), rng_(seed) {}
    // The next sample at `hz`, in -1..1.
    float Next(float hz);
    float pulseWidth = 0.5f;  // of the square

private:
    Wave wave_;
    float rate_;
    float phase_;
    Rng rng_;
};

// Attack, decay, sustain, release: the level at `t` seconds of a note held for `gate` seconds.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float At(float t, float gate) const;
    float Length(float gate) const { return gate + release; }
};

// A level falling from 1 by e^(-t / tau); `tau` in seconds.
inline float Decay(float t, float tau) { return t <= 0 ? 1.f : std::exp(-t / tau); }

// The same fall, sample by sample: far cheaper than Decay in a per-sample loop.
class Fall {
public:
    Fall(float tau, int rate) : k_(std::exp(-1.f / (std::max(tau, 1e-5f) * static_cast<float>(rate)))) {}
    float Next() {
        const float v = v_;
        v_ *= k_;
        return v;
    }

private:
    float v_ = 1;
    float k_;
};

// 2^(semitones / 12) for the small bends of vibrato (|semitones| up to about 2).
inline float BendRatio(float semitones) {
    const float x = semitones * (0.6931472f / 12.f);
    return 1 + x * (1 + x * (0.5f + x * (1.f / 6.f)));
}

// One-pole filters: gentle slopes, for tone shaping and smoothing.
class OnePole {
public:
    void SetLowPass(float hz, int rate);
    float LowPass(float x) { return y_ += a_ * (x - y_); }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float a_ = 1;
    float y_ = 0;
};

// A state-variable filter (trapezoidal): low-pass, band-pass and high-pass at once, stable while
// its cutoff sweeps. `q` 0.5 is smooth, higher rings.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float hz, float q, int rate);
    Out Process(float x);

private:
    float g_ = 0, k_ = 2, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

// A feedback delay line (echo).
class Delay {
public:
    Delay(float seconds, int rate);
    // Returns the delayed signal; `feedback` of it goes back in.
    float Process(float x, float feedback);

private:
    std::vector<float> line_;
    size_t at_ = 0;
};

// A small stereo reverb (parallel combs and series all-passes per side).
class Reverb {
public:
    // `room` 0..1 sets the length of the tail, `damping` 0..1 how fast high frequencies fade.
    Reverb(int rate, float room, float damping);
    // Adds the reverb of `in` (stereo) times `wet` into `out` (stereo, the same length).
    void Process(const Stereo& in, Stereo& out, float wet);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
    float feedback_, damping_;
};

// ------------------------------------------------------------------ buffers

// Adds `src` into `dst` from sample `at` on, times `gain`; grows `dst` when needed.
void MixInto(Mono& dst, const Mono& src, size_t at, float gain = 1);
// Adds mono `src` into stereo `dst` from frame `at` on, panned (-1 left .. 1 right, equal power).
void MixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan);
// Scales so the largest sample is `peak` (nothing for silence).
void Normalize(std::vector<float>& pcm, float peak);
// Linear fades at the ends, over `seconds`.
void FadeIn(Mono& pcm, float seconds, int rate);
void FadeOut(Mono& pcm, float seconds, int rate);
// Soft saturation, for grit and to keep peaks round.
inline float SoftClip(float x) { return x / (1 + (x < 0 ? -x : x)); }

// Makes a buffer of `frames` frames (of `channels` interleaved) loop without a seam from one
// rendered `overlap` frames longer: the extra tail is cross-faded over the start (equal power),
// for noise-like textures.
std::vector<float> CrossfadeLoop(const std::vector<float>& longer, size_t frames, size_t overlap, int channels);
// Folds everything past `frames` back onto the start (tails ring into the next pass of the loop).
void WrapTail(Stereo& pcm, size_t frames);

}  // namespace content::sound

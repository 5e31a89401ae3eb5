/*
 * Makes sound in two stages: small per-sample generators and filters, then functions that work on
 * finished buffers. Oscillators step a phase from 0 to 1 and read a shared sine table or correct a
 * naive waveform, while the envelope is a pure function of time and keeps nothing. Filters, delay
 * and reverb remember earlier input, so each instance must follow one signal, in sample order. The
 * buffer functions then place rendered sounds on a timeline, set levels, fade the ends and turn a
 * render with a tail into a loop.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <array>

namespace content::sound {
namespace {

// A sine table with linear interpolation: far cheaper than std::sin per sample, and exact enough.
constexpr int kTableSize = 4096;

// Built on the first call and shared from then on. The extra entry repeats the start of the cycle,
// so interpolation in the last slot has a right-hand neighbour to read.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kTableSize));
        return t;
    }();
    return table;
}

float SineOfPhase(float phase) {
    const auto& table = SineTable();
    const float x = phase * kTableSize;
    // Phase 1 gives x = 4096, which clamps to slot 4095 with f = 1 and so reads exactly the extra
    // last entry.
    const int i = std::clamp(static_cast<int>(x), 0, kTableSize - 1);  // phase 1 lands on the last slot
    const float f = x - static_cast<float>(i);
    return table[static_cast<size_t>(i)] + (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]) * f;
}

// The correction that takes the step out of a naive saw or square (t: phase 0..1, dt: step).
float PolyBlep(float t, float dt) {
    // Just after the step the correction climbs from -1 to 0, and just before it from 0 to 1, each
    // within one sample step. With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// Subtracting the floor also brings negative turns into range: -0.25 becomes 0.75. A tiny negative
// value can round up to exactly 1, which SineOfPhase accepts.
float SinTurns(float turns) { return SineOfPhase(turns - std::floor(turns)); }

float NoteHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

// The product is taken in double to keep long times accurate, and negative times give 0 rather
// than wrapping to a huge size_t.
size_t Samples(float seconds, int rate) {
    return static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * rate)));
}

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The sample is computed from the current phase before it advances, so the first one sits at the
// starting phase.
float Oscillator::Next(float hz) {
    // At most half a cycle per sample, the highest pitch the rate can carry. This also keeps the
    // phase below 1.5, so one subtraction is enough to wrap it. A negative pitch holds the phase
    // still.
    const float dt = std::clamp(hz / rate_, 0.f, 0.5f);
    float out = 0;
    switch (wave_) {
        case Wave::Sine:
            out = SineOfPhase(phase_);
            break;
        case Wave::Triangle:
            out = 4 * std::fabs(phase_ - 0.5f) - 1;
            break;
        case Wave::Saw:
            // The saw drops from 1 to -1 at the wrap, so the correction is subtracted; the square
            // rises there, so it is added.
            out = 2 * phase_ - 1 - PolyBlep(phase_, dt);
            break;
        case Wave::Square: {
            const float pw = std::clamp(pulseWidth, 0.05f, 0.95f);
            // The square's falling edge needs its own correction, so this phase is shifted to
            // reach 0 exactly where phase_ equals pw. With pw = 0.25, phase 0.25 gives 1, which
            // wraps to 0.
            float shifted = phase_ + 1 - pw;
            if (shifted >= 1) shifted -= 1;
            out = (phase_ < pw ? 1.f : -1.f) + PolyBlep(phase_, dt) - PolyBlep(shifted, dt);
            break;
        }
        case Wave::Noise:
            out = rng_.White();
            break;
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

float Adsr::At(float t, float gate) const {
    if (t < 0) return 0;
    auto held = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.f;
        u -= attack;
        if (u < decay) return 1 - (1 - sustain) * (u / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    if (release <= 0) return 0;
    const float r = (t - gate) / release;
    // Release starts from the level reached at the gate, not from sustain, so a note let go early
    // does not jump. With a 0.1 s attack and a 0.05 s gate it falls from 0.5, and halfway through
    // the release it is at a quarter of that.
    return r >= 1 ? 0.f : held(gate) * (1 - r) * (1 - r);
}

void OnePole::SetLowPass(float hz, int rate) {
    a_ = 1 - std::exp(-kTwoPi * std::max(hz, 1.f) / static_cast<float>(rate));
}

void Svf::Set(float hz, float q, int rate) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it. Only coefficients change here; the filter's memory stays, which lets a cutoff
    // sweep without clicks.
    const float fc = std::clamp(hz, 10.f, 0.45f * static_cast<float>(rate));
    g_ = std::tan(kPi * fc / static_cast<float>(rate));
    k_ = 1 / std::max(q, 0.05f);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// Set has to run first, since the initial zero coefficients leave low and band silent. The three
// outputs satisfy low + k_ × band + high = x.
Svf::Out Svf::Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

// At least one slot, because Process reads the line before it checks the length.
Delay::Delay(float seconds, int rate) : line_(std::max<size_t>(1, Samples(seconds, rate)), 0.f) {}

float Delay::Process(float x, float feedback) {
    // Reading before writing makes the delay equal to the line's length. A single 1 with feedback
    // 0.5 comes back as 1, 0.5, 0.25 and so on.
    const float out = line_[at_];
    line_[at_] = x + out * feedback;
    if (++at_ == line_.size()) at_ = 0;
    return out;
}

// Room maps to a comb feedback of 0.7 to 0.98, always below 1, so the tail dies away. Line lengths
// scale with the rate to keep the same times.
Reverb::Reverb(int rate, float room, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(room, 0.f, 1.f)), damping_(std::clamp(damping, 0.f, 1.f)) {
    // Mutually prime lengths (at 44.1 kHz), the right side a little longer for width.
    const int combs[] = {1116, 1277, 1422, 1557};
    const int allPasses[] = {556, 341};
    const double scale = rate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        for (int length : combs)
            combs_[side].push_back({std::vector<float>(static_cast<size_t>((length + side * 23) * scale) + 1, 0.f)});
        for (int length : allPasses)
            allPasses_[side].push_back({std::vector<float>(static_cast<size_t>((length + side * 23) * scale) + 1, 0.f)});
    }
}

void Reverb::Process(const Stereo& in, Stereo& out, float wet) {
    const size_t frames = std::min(in.size(), out.size()) / 2;
    const float gain = 0.015f * wet;
    for (size_t i = 0; i < frames; ++i) {
        // Both sides get the same mono sum, so width comes from their different line lengths
        // alone. Scaling the input rather than the output means a new `wet` leaves the tail
        // already ringing as it was.
        const float input = (in[2 * i] + in[2 * i + 1]) * gain;
        for (int side = 0; side < 2; ++side) {
            float acc = 0;
            for (Comb& c : combs_[side]) {
                const float y = c.line[c.at];
                // Damping is a low-pass inside the loop, so high frequencies lose more on every
                // pass.
                c.store = y * (1 - damping_) + c.store * damping_;
                c.line[c.at] = input + c.store * feedback_;
                if (++c.at == c.line.size()) c.at = 0;
                acc += y;
            }
            for (AllPass& a : allPasses_[side]) {
                const float buffered = a.line[a.at];
                a.line[a.at] = acc + buffered * 0.5f;
                if (++a.at == a.line.size()) a.at = 0;
                acc = buffered - acc;
            }
            out[2 * i + static_cast<size_t>(side)] += acc;
        }
    }
}

// ------------------------------------------------------------------ buffers

void MixInto(Mono& dst, const Mono& src, size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void MixInto(Stereo& dst, const Mono& src, size_t at, float gain, float pan) {
    // Pan -1 gives angle 0, all left; pan 0 gives π/4, about 0.707 on both sides.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * kPi / 4;
    const float left = std::cos(angle) * gain, right = std::sin(angle) * gain;
    if (dst.size() < 2 * (at + src.size())) dst.resize(2 * (at + src.size()), 0.f);
    // Taken after the resize, which may move the storage.
    float* out = dst.data() + 2 * at;
    for (size_t i = 0; i < src.size(); ++i) {
        out[2 * i] += src[i] * left;
        out[2 * i + 1] += src[i] * right;
    }
}

void Normalize(std::vector<float>& pcm, float peak) {
    float max = 0;
    for (float s : pcm) max = std::max(max, std::fabs(s));
    if (max <= 0) return;
    const float scale = peak / max;
    for (float& s : pcm) s *= scale;
}

void FadeIn(Mono& pcm, float seconds, int rate) {
    const size_t n = std::min(pcm.size(), Samples(seconds, rate));
    for (size_t i = 0; i < n; ++i) pcm[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Mono& pcm, float seconds, int rate) {
    const size_t n = std::min(pcm.size(), Samples(seconds, rate));
    // Counts back from the end, so the very last sample becomes 0. An empty fade skips the loop
    // and its division.
    for (size_t i = 0; i < n; ++i) pcm[pcm.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

std::vector<float> CrossfadeLoop(const std::vector<float>& longer, size_t frames, size_t overlap, int channels) {
    const auto ch = static_cast<size_t>(std::max(channels, 1));
    const size_t available = longer.size() / ch;
    // A render that is too short yields a shorter loop or overlap instead of reading past its end.
    frames = std::min(frames, available);
    overlap = std::min(overlap, available - frames);
    std::vector<float> out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(frames * ch));
    for (size_t i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(overlap) * kPi / 2;
        const float in = std::sin(w), away = std::cos(w);
        // At i = 0 the output is purely longer[frames], the sample that naturally follows the
        // loop's last one, so the jump back is continuous.
        for (size_t c = 0; c < ch; ++c) out[i * ch + c] = longer[i * ch + c] * in + longer[(frames + i) * ch + c] * away;
    }
    return out;
}

void WrapTail(Stereo& pcm, size_t frames) {
    if (frames == 0) return;
    // The modulus is even, so left stays left: with 100 frames, index 205 lands on 5. Tails longer
    // than the loop wrap round repeatedly, and a short buffer is padded with silence below.
    for (size_t i = frames * 2; i < pcm.size(); ++i) pcm[i % (frames * 2)] += pcm[i];
    pcm.resize(frames * 2, 0.f);
}

}  // namespace content::sound

/*
 * Builds sound effects as mono sample buffers from noise, sine and saw sources shaped by filters
 * and envelopes. The generators each make a buffer of the asked length, with a seed where they use
 * randomness, so the same arguments repeat the same sound. PlayNote and PlayNotes bring in the
 * sequencer's instruments instead. Shape, Layer and Echo then work on a buffer in place, and
 * Finish sets the level and trims the end, which makes it the natural last step.
 */
#include "content/sound/sfx_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::sound {
namespace {

float Seconds(size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// The value of a polyline through `points` spread evenly over 0..1, at `x`.
float Through(const std::vector<float>& points, float x) {
    // A single point is a constant and has no segment to interpolate. At least one point is
    // required, because the size minus one is used below.
    if (points.size() == 1) return points[0];
    const float at = std::clamp(x, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    // The cap keeps i + 1 inside the list at x = 1: with three points, at is 2, i stays 1 and f
    // becomes 1, which gives the last point. At x = 0.75, at is 1.5, halfway between the second
    // and third.
    const auto i = std::min(static_cast<size_t>(at), points.size() - 2);
    const float f = at - static_cast<float>(i);
    return points[i] + (points[i + 1] - points[i]) * f;
}

// A smooth bump: 0 at both ends, 1 at `peakAt`.
float Swell(float x, float peakAt) {
    x = std::clamp(x, 0.f, 1.f);
    const float u = x < peakAt ? x / peakAt : 1 - (x - peakAt) / (1 - peakAt);
    // Smoothstep flattens the straight ramp at both its ends, so the level has no corner at the
    // start, the peak or the finish.
    return u * u * (3 - 2 * u);
}

}  // namespace

Mono Whoosh(float seconds, float fromHz, float peakHz, float toHz, float q, float peakAt, int rate, uint32_t seed) {
    Mono out(Samples(seconds, rate));
    Oscillator noise(Wave::Noise, rate, seed);
    Svf band;
    const std::vector<float> sweep{fromHz, peakHz, toHz};
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        // The filter is retuned once in 16 samples to save work; sample 0 is included, so it is
        // set before its first use. The sweep reaches peakHz at peakAt, the same moment Swell
        // reaches 1.
        if (i % 16 == 0) {
            const float hz = x < peakAt ? fromHz + (peakHz - fromHz) * x / peakAt
                                        : peakHz + (toHz - peakHz) * (x - peakAt) / (1 - peakAt);
            band.Set(hz, q, rate);
        }
        out[i] = band.Process(noise.Next(0)).band * Swell(x, peakAt);
    }
    return out;
}

Mono Puff(float seconds, float cutoffHz, float attack, float tau, int rate, uint32_t seed) {
    Mono out(Samples(seconds, rate));
    Oscillator noise(Wave::Noise, rate, seed);
    Svf low;
    // darken advances only once in 16 samples, so its time is multiplied by 16 to run in real
    // time. The factor 2 makes the tone change more slowly than the level, and the cutoff never
    // sinks below 0.4 of cutoffHz.
    Fall darken(tau * 2 * 16, rate), fall(tau, rate);
    const size_t attackEnd = Samples(attack, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        // The puff darkens as it spreads.
        if (i % 16 == 0) low.Set(cutoffHz * (0.4f + 0.6f * darken.Next()), 0.6f, rate);
        // fall is not advanced during the attack, so the decay begins from its start when the ramp
        // ends. If attackEnd is 0 the ramp's division is never reached.
        const float env = i < attackEnd ? static_cast<float>(i) / static_cast<float>(attackEnd) : fall.Next();
        out[i] = low.Process(noise.Next(0)).low * env;
    }
    FadeOut(out, 0.01f, rate);
    return out;
}

Mono Chirp(float seconds, std::initializer_list<float> hz, int rate, float harmonic) {
    Mono out(Samples(seconds, rate));
    const std::vector<float> points(hz);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        // Phase is summed sample by sample, in turns, so the pitch can glide without a jump in the
        // wave. Computing it as frequency times time would bend the pitch wrongly while the
        // frequency changes.
        phase += Through(points, x) / static_cast<float>(rate);
        const float env = std::sin(kPi * x);
        out[i] = (SinTurns(phase) + harmonic * SinTurns(2 * phase)) * env * env;
    }
    return out;
}

Mono Squawk(float seconds, std::initializer_list<float> hz, float formant1, float formant2, float roughness, int rate,
            uint32_t seed) {
    Mono out(Samples(seconds, rate));
    const std::vector<float> points(hz);
    // The saw and some noise feed two band filters side by side, which give the voice its two
    // resonances. rate must be at least 60, since rate / 60 is used as a divisor in the loop.
    Oscillator buzz(Wave::Saw, rate), noise(Wave::Noise, rate, seed);
    Svf f1, f2;
    f1.Set(formant1, 3, rate);
    f2.Set(formant2, 4, rate);
    Rng rng(seed);
    OnePole soften;  // the clipping below makes more highs than a throat does
    soften.SetLowPass(6000, rate);
    float flutter = 1, target = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        // Roughness: the voice's level jitters at a few tens of hertz.
        if (i % static_cast<size_t>(rate / 60) == 0) target = 1 - roughness * rng.Unit();
        // Closes 1% of the gap to the target per sample, so a new level is reached over some
        // hundreds of samples instead of with a click.
        flutter += (target - flutter) * 0.01f;
        const float pitch = Through(points, x) * (1 + 0.02f * roughness * noise.Next(0));
        const float src = buzz.Next(pitch) + 0.3f * roughness * noise.Next(0);
        const float voiced = f1.Process(src).band + 0.7f * f2.Process(src).band;
        // Rises over the first 8% and falls over the last 25%: at x = 0.04 it is 0.5, at x = 0.9
        // it is 0.4. It is applied after the clipping, so the fades change the level but not the
        // distortion.
        const float env = std::min(1.f, x / 0.08f) * std::min(1.f, (1 - x) / 0.25f);
        out[i] = soften.LowPass(SoftClip(2.5f * voiced * flutter)) * env;
    }
    return out;
}

Mono Sparkle(float seconds, float perSecond, float loHz, float hiHz, int rate, uint32_t seed) {
    Mono out(Samples(seconds, rate));
    Rng rng(seed);
    const int count = std::max(1, static_cast<int>(std::lround(seconds * perSecond)));
    for (int k = 0; k < count; ++k) {
        // Time, pitch and level are drawn in this order for each ping; another order would change
        // the sound of every seed. Starts stay within the first 85% to leave room for the ring.
        const float at = rng.Range(0, seconds * 0.85f);
        const float hz = rng.Range(loHz, hiHz);
        const float level = rng.Range(0.4f, 1.f) * (1 - 0.6f * at / seconds);
        Mono ping(Samples(0.12f, rate));
        Fall ring(0.03f, rate), edge(0.01f, rate);
        for (size_t i = 0; i < ping.size(); ++i) {
            const float t = Seconds(i, rate);
            // The overtone at 2.76 times the pitch has the extra, shorter decay of edge, so it
            // colours mainly the start of the ping.
            ping[i] = (SinTurns(hz * t) + 0.3f * SinTurns(2.76f * hz * t) * edge.Next()) * ring.Next() * level;
        }
        MixInto(out, ping, Samples(at, rate), 1);
    }
    // A 0.12 s ping that starts late can reach past the end, and this holds the result to the
    // asked length.
    out.resize(Samples(seconds, rate));
    return out;
}

Mono Rumble(float seconds, float cutoffHz, float wobbleHz, int rate, uint32_t seed) {
    Mono out(Samples(seconds, rate));
    Rng rng(seed);
    Svf low;
    low.Set(cutoffHz, 0.7f, rate);
    float brown = 0, swell = 0.5f, target = 0.5f;
    // The floor of 0.5 avoids a division by zero and puts a new target at least every two seconds.
    const auto every = static_cast<size_t>(static_cast<float>(rate) / std::max(wobbleHz, 0.5f));
    for (size_t i = 0; i < out.size(); ++i) {
        // Summing the noise favours its low frequencies; the 0.995 leak keeps the sum from
        // drifting away.
        brown = 0.995f * brown + 0.1f * rng.White();
        if (i % every == 0) target = rng.Range(0.2f, 1.f);
        // From 0.5 Hz up, the steps between two targets add up to 2, so swell covers about 86% of
        // the way before the target changes.
        swell += (target - swell) * (2.f * wobbleHz / static_cast<float>(rate));
        out[i] = low.Process(brown).low * swell;
    }
    return out;
}

Mono Crackle(float seconds, float perSecond, float centreHz, int rate, uint32_t seed) {
    Mono out(Samples(seconds, rate));
    Rng rng(seed);
    Svf band;
    band.Set(centreHz, 1.5f, rate);
    // A chance per sample: 24 clicks a second at 48000 Hz is 0.0005. The count is therefore an
    // average, and a new click replaces what is left of the last.
    const float chance = perSecond / static_cast<float>(rate);
    float env = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (rng.Unit() < chance) env = rng.Range(0.3f, 1.f);
        env *= 0.993f;  // each click lasts a few milliseconds
        out[i] = band.Process(rng.White() * env).band;
    }
    return out;
}

Mono PlayNote(const Instrument& instrument, float midi, float gate, float velocity, int rate, uint32_t seed) {
    return instrument(NoteEvent{NoteHz(midi), gate, velocity, rate, seed});
}

Mono PlayNotes(const Instrument& instrument, std::initializer_list<Hit> hits, int rate, uint32_t seed) {
    Mono out;
    // The seed goes up with each hit, so repeated notes don't share the same noise.
    for (const Hit& h : hits) MixInto(out, PlayNote(instrument, h.midi, h.gate, h.velocity, rate, seed++), Samples(h.at, rate));
    return out;
}

void Shape(Mono& pcm, float attack, float tau, int rate) {
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float t = Seconds(i, rate);
        pcm[i] *= std::min(1.f, attack > 0 ? t / attack : 1.f) * Decay(t - attack, tau);
    }
}

void Layer(Mono& dst, const Mono& src, float atSeconds, float gain, int rate) { MixInto(dst, src, Samples(atSeconds, rate), gain); }

void Echo(Mono& pcm, float delaySeconds, float feedback, float mix, int rate) {
    const size_t tail = Samples(delaySeconds * 4, rate);
    // Four delay lengths are added so the repeats can ring on after the sound ends; a 0.25 s delay
    // adds one second.
    pcm.resize(pcm.size() + tail, 0.f);
    Delay delay(delaySeconds, rate);
    OnePole dark;
    dark.SetLowPass(2500, rate);
    // The delay reads s before the echo is added to it, so it is fed the dry sound and repeats
    // come from its own feedback. Only the echo is low-passed.
    for (float& s : pcm) s += mix * dark.LowPass(delay.Process(s, feedback));
}

Mono Finish(Mono pcm, float peak, int rate) {
    // Trailing near-silence (60 dB down) is cut, then the end is faded.
    Normalize(pcm, peak);
    // Scaling comes first so that the threshold is relative to the real peak: at 0.8, samples
    // under 0.0008 are cut from the end.
    size_t end = pcm.size();
    while (end > 0 && std::fabs(pcm[end - 1]) < peak * 1e-3f) --end;
    // A silent buffer would be trimmed to nothing, so one sample is kept.
    pcm.resize(std::max<size_t>(end, 1));
    FadeOut(pcm, 0.008f, rate);
    return pcm;
}

}  // namespace content::sound

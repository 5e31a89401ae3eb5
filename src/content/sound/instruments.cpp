/*
 * Turns a set of sound settings into a function that renders one note as a mono buffer. Building
 * an instrument only stores its settings by value; each call sizes a buffer, makes its sources and
 * filters afresh, and fills the samples in order, since filters and envelopes carry state from one
 * to the next. Nothing passes between notes, so the same event gives the same samples. Voices with
 * an Adsr take their length from the gate and leave the ending to that envelope, while Pluck, Fm
 * and the drums, whose decay does not reach zero, end with FadeOut. Drums ignore the gate.
 */
#include "content/sound/instruments.h"

#include <algorithm>
#include <cmath>

namespace content::sound {
namespace {

float Seconds(size_t i, int rate) { return static_cast<float>(i) / static_cast<float>(rate); }

// A buffer of `seconds` (at most `cap`) for the note.
Mono Buffer(const NoteEvent& e, float seconds, float cap = 8) {
    // The cap limits the memory and time a single note can take: with the default, a request for
    // 10 s gets 8 s.
    return Mono(Samples(std::min(seconds, cap), e.rate), 0.f);
}

}  // namespace

Instrument Pluck(float brightness, float sustain) {
    return [=](const NoteEvent& e) {
        // The string rings on after a short note, but is damped soon after a held one ends.
        Mono out = Buffer(e, std::min(sustain, e.gate + 0.6f));
        // One trip round the string in samples, kept fractional because rounding would put high
        // notes out of tune: 440 Hz at 48 kHz needs 109.09. The pitch must be above zero.
        const double period = static_cast<double>(e.rate) / e.hz;
        const float bright = std::clamp(brightness * (0.6f + 0.5f * e.velocity), 0.05f, 1.f);
        // Loss per pass round the string, so it falls about 60 dB over `sustain`.
        const float loss = std::pow(0.001f, 1.f / (std::max(sustain, 0.05f) * e.hz));
        Rng rng(e.seed);
        OnePole excite;
        excite.SetLowPass(600 + 9000 * bright, e.rate);
        // The noise burst covers one period and a sample more, so that later reads at n - period
        // have real samples on both sides; for a period of 109.09 it is 111 samples.
        const size_t first = static_cast<size_t>(std::ceil(period)) + 1;
        for (size_t n = 0; n < out.size(); ++n) {
            if (n < first) {
                out[n] = excite.LowPass(rng.White());
                continue;
            }
            const double at = static_cast<double>(n) - period;
            const auto i = static_cast<size_t>(at);
            const float f = static_cast<float>(at - static_cast<double>(i));
            const float a = out[i] + (out[i + 1] - out[i]) * f;
            const float b = i > 0 ? out[i - 1] + (out[i] - out[i - 1]) * f : a;
            // Mixes the sample one period back with the one before it, which dulls the string as
            // it rings. At bright 1 the older sample drops out; at 0.66 the weights are 0.83 and
            // 0.17, times the loss.
            out[n] = loss * (0.5f + 0.5f * bright) * a + loss * (0.5f - 0.5f * bright) * b;
        }
        OnePole dc;
        dc.SetLowPass(30, e.rate);
        // A second pass, because the string loop reads its own output back: filtering or scaling
        // inside it would compound on every trip. The 30 Hz high-pass takes out constant offset
        // left by the burst.
        for (float& s : out) s = dc.HighPass(s) * e.velocity;
        FadeOut(out, 0.05f, e.rate);
        return out;
    };
}

Instrument Fm(float ratio, float index, float tau, float attack) {
    return [=](const NoteEvent& e) {
        // After the note ends it dies away quickly, so the tail is short whatever tau is.
        const float release = std::min(tau, 0.25f);
        Mono out = Buffer(e, e.gate + std::min(3 * tau, 5 * release), 6);
        const float fc = e.hz / static_cast<float>(e.rate), fm = fc * ratio;
        // The modulation falls twice as fast as the loudness, so a note starts bright and mellows
        // as it fades.
        Fall env(tau, e.rate), bright(tau * 0.5f, e.rate), after(release, e.rate);
        const size_t gateEnd = Samples(e.gate, e.rate);
        // index is in radians and SinTurns takes whole turns, which is why it is divided: an index
        // of 3 at full velocity swings the phase by 0.48 turn.
        const float depth = index * e.velocity / kTwoPi;
        // At least one sample, so an attack of 0 does not divide by zero.
        const float attackSamples = std::max(1.f, attack * static_cast<float>(e.rate));
        float carrier = 0, modulator = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float level = env.Next() * std::min(1.f, static_cast<float>(i) / attackSamples);
            // Stepped only past the gate, so the release starts from its full value at that moment
            // instead of having run down during the note.
            if (i >= gateEnd) level *= after.Next();
            out[i] = level * e.velocity * SinTurns(carrier + depth * bright.Next() * SinTurns(modulator));
            carrier += fc;
            modulator += fm;
            // Wrapping keeps the phases small, where floats are precise. One subtraction is enough
            // only while a step is below 1, that is while hz * ratio stays under the sample rate.
            if (carrier >= 1) carrier -= 1;
            if (modulator >= 1) modulator -= 1;
        }
        FadeOut(out, 0.02f, e.rate);
        return out;
    };
}

Instrument Pad(Wave wave, float cutoffHz, Adsr envelope, int voices, float detuneCents) {
    return [=](const NoteEvent& e) {
        Mono out = Buffer(e, envelope.Length(e.gate));
        Rng rng(e.seed);
        std::vector<Oscillator> oscs;
        std::vector<float> hz;
        for (int v = 0; v < voices; ++v) {
            // Spreads the voices evenly about the pitch: three voices at 10 cents sit at -10, 0
            // and +10. A single voice is handled apart, since the formula would divide by zero.
            const float spread = voices > 1 ? static_cast<float>(v) / static_cast<float>(voices - 1) - 0.5f : 0.f;
            oscs.emplace_back(wave, e.rate, e.seed + static_cast<uint32_t>(v), rng.Unit());
            hz.push_back(e.hz * std::pow(2.f, spread * 2 * detuneCents / 1200.f));
        }
        Svf filter;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            // Setting the filter every 32 samples saves work, and the first pass sets it before
            // use. The cutoff drifts 15% either way over a 5 s cycle.
            if (i % 32 == 0) filter.Set(cutoffHz * (1 + 0.15f * SinTurns(0.2f * t)), 0.7f, e.rate);
            float sum = 0;
            for (size_t v = 0; v < oscs.size(); ++v) sum += oscs[v].Next(hz[v]);
            // Dividing by the voice count keeps the level in range as voices are added; at least
            // one voice is needed.
            out[i] = filter.Process(sum / static_cast<float>(voices)).low * envelope.At(t, e.gate) * e.velocity;
        }
        return out;
    };
}

Instrument BassSynth(Wave wave, float cutoffHz, float envelopeHz, float tau) {
    return [=](const NoteEvent& e) {
        const Adsr amp{0.003f, 0.2f, 0.8f, 0.06f};
        Mono out = Buffer(e, amp.Length(e.gate));
        Oscillator osc(wave, e.rate), sub(Wave::Sine, e.rate);
        Svf filter;
        Fall opening(tau * 8, e.rate);  // stepped every 8 samples
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            if (i % 8 == 0) filter.Set(cutoffHz + envelopeHz * e.velocity * opening.Next(), 1.1f, e.rate);
            const float x = osc.Next(e.hz) * 0.7f + sub.Next(e.hz * 0.5f) * 0.5f;
            // Clipping before the amplitude envelope keeps the drive independent of it, so the
            // release does not thin out the tone.
            out[i] = SoftClip(1.5f * filter.Process(x).low) * amp.At(t, e.gate) * e.velocity;
        }
        return out;
    };
}

Instrument Lead(Wave wave, float cutoffHz, Adsr envelope, float vibrato) {
    return [=](const NoteEvent& e) {
        Mono out = Buffer(e, envelope.Length(e.gate));
        Oscillator osc(wave, e.rate), detuned(wave, e.rate, 2, 0.3f);
        Svf filter;
        filter.Set(cutoffHz, 0.9f, e.rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            // Vibrato waits 0.15 s, then grows to full depth at 0.45 s, so short notes stay plain.
            const float depth = vibrato * std::clamp((t - 0.15f) / 0.3f, 0.f, 1.f);
            const float hz = e.hz * BendRatio(depth * SinTurns(5.5f * t));
            const float x = osc.Next(hz) * 0.6f + detuned.Next(hz * 1.004f) * 0.4f;
            out[i] = filter.Process(x).low * envelope.At(t, e.gate) * e.velocity;
        }
        return out;
    };
}

Instrument Brass(float brightness) {
    return [=](const NoteEvent& e) {
        const Adsr amp{0.03f, 0.25f, 0.8f, 0.15f};
        Mono out = Buffer(e, amp.Length(e.gate));
        Oscillator a(Wave::Saw, e.rate, 1, 0.f), b(Wave::Saw, e.rate, 2, 0.33f), c(Wave::Saw, e.rate, 3, 0.66f);
        Svf filter;
        Fall fade(0.3f * 8, e.rate);  // stepped every 8 samples
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            if (i % 8 == 0) {
                const float swell = std::min(1.f, t / 0.06f) * (0.55f + 0.45f * fade.Next());
                // The cutoff follows the pitch, so high and low notes have a similar tone. At
                // brightness 0.6, full swell and full velocity it is 5.4 times the pitch, against
                // 1.2 times at the very start.
                filter.Set(e.hz * (1.2f + 7 * brightness * swell * e.velocity), 0.8f, e.rate);
            }
            const float x = (a.Next(e.hz) + b.Next(e.hz * 1.0035f) + c.Next(e.hz * 0.9965f)) / 3;
            out[i] = filter.Process(x).low * amp.At(t, e.gate) * e.velocity;
        }
        return out;
    };
}

Instrument Flute() {
    return [](const NoteEvent& e) {
        const Adsr amp{0.06f, 0.1f, 0.85f, 0.12f};
        Mono out = Buffer(e, amp.Length(e.gate));
        Oscillator tone(Wave::Sine, e.rate), overtone(Wave::Triangle, e.rate), breath(Wave::Noise, e.rate, e.seed);
        Svf air;
        air.Set(e.hz * 2, 2.5f, e.rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            const float depth = 0.15f * std::clamp((t - 0.2f) / 0.3f, 0.f, 1.f);
            const float hz = e.hz * BendRatio(depth * SinTurns(5.f * t));
            const float x = tone.Next(hz) * 0.8f + overtone.Next(hz * 2) * 0.08f + air.Process(breath.Next(0)).band * 0.35f;
            out[i] = x * amp.At(t, e.gate) * e.velocity;
        }
        return out;
    };
}

// ------------------------------------------------------------------ drums

Instrument Kick(float punch) {
    return [=](const NoteEvent& e) {
        Mono out = Buffer(e, 0.45f);
        Rng rng(e.seed);
        Fall drop(0.03f, e.rate), body(0.16f, e.rate), click(0.002f, e.rate);
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // The pitch drops from 165 Hz at punch 1 towards 45 Hz, whatever note is played. Each
            // sample adds its own step to the phase, so the falling pitch stays smooth.
            phase += (45 + 120 * punch * drop.Next()) / static_cast<float>(e.rate);
            const float x = SinTurns(phase) * body.Next() + rng.White() * click.Next() * 0.25f;
            out[i] = SoftClip(1.6f * x) * e.velocity;
        }
        FadeOut(out, 0.02f, e.rate);
        return out;
    };
}

Instrument Snare(float tone) {
    return [=](const NoteEvent& e) {
        Mono out = Buffer(e, 0.28f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        Svf high;
        high.Set(1800, 0.7f, e.rate);
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            phase += (180 + 60 * Decay(t, 0.01f)) / static_cast<float>(e.rate);
            const float body = SinTurns(phase) * Decay(t, 0.045f) * tone;
            const float rattle = high.Process(noise.Next(0)).high * Decay(t, 0.065f);
            out[i] = (body * 0.6f + rattle * 0.45f) * e.velocity;
        }
        FadeOut(out, 0.02f, e.rate);
        return out;
    };
}

Instrument HiHat(bool open) {
    return [=](const NoteEvent& e) {
        Mono out = Buffer(e, open ? 0.45f : 0.07f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        // A few square partials at awkward ratios give the metallic ring over the hiss.
        Oscillator m1(Wave::Square, e.rate), m2(Wave::Square, e.rate), m3(Wave::Square, e.rate);
        Svf high;
        high.Set(7500, 0.8f, e.rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            const float metal = (m1.Next(3210) + m2.Next(4530) + m3.Next(5870)) * 0.15f;
            // The partials pass the same 7500 Hz high-pass, which holds back their fundamentals
            // and leaves mainly upper harmonics.
            const float x = high.Process(noise.Next(0) * 0.8f + metal).high;
            out[i] = x * Decay(t, open ? 0.12f : 0.014f) * e.velocity * 0.7f;
        }
        FadeOut(out, 0.01f, e.rate);
        return out;
    };
}

Instrument Clap() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 0.3f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        Svf band;
        band.Set(1300, 1.4f, e.rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            float env = 0;
            // Three bursts 11 ms apart imitate several hands, and a longer tail follows at 30 ms.
            // Taking the maximum instead of the sum stops overlaps from raising the level.
            for (float at : {0.f, 0.011f, 0.022f})
                if (t >= at) env = std::max(env, Decay(t - at, 0.004f));
            if (t >= 0.03f) env = std::max(env, 0.7f * Decay(t - 0.03f, 0.06f));
            out[i] = band.Process(noise.Next(0)).band * env * e.velocity * 1.2f;
        }
        FadeOut(out, 0.02f, e.rate);
        return out;
    };
}

Instrument Tom() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 0.5f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            // A 100 Hz tom starts at 140 Hz and settles to the note, like a skin slackening after
            // the blow; the conga's drop is smaller and quicker.
            phase += e.hz * (1 + 0.4f * Decay(t, 0.04f)) / static_cast<float>(e.rate);
            out[i] = (SinTurns(phase) * Decay(t, 0.18f) * 0.8f + noise.Next(0) * Decay(t, 0.01f) * 0.15f) * e.velocity;
        }
        FadeOut(out, 0.03f, e.rate);
        return out;
    };
}

Instrument Shaker() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 0.1f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        Svf band;
        band.Set(6500, 1.2f, e.rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            const float env = std::min(1.f, t / 0.012f) * Decay(t, 0.03f);
            out[i] = band.Process(noise.Next(0)).band * env * e.velocity * 0.8f;
        }
        FadeOut(out, 0.01f, e.rate);
        return out;
    };
}

Instrument Conga() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 0.35f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            phase += e.hz * (1 + 0.25f * Decay(t, 0.015f)) / static_cast<float>(e.rate);
            out[i] = (SinTurns(phase) * Decay(t, 0.11f) * 0.8f + noise.Next(0) * Decay(t, 0.004f) * 0.2f) * e.velocity;
        }
        FadeOut(out, 0.02f, e.rate);
        return out;
    };
}

Instrument WoodBlock() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 0.12f);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, e.rate);
            const float n = static_cast<float>(i) / static_cast<float>(e.rate);
            // The pitch is fixed, so the phase can come straight from the time. The 2.71 partial
            // is off the harmonic series, which gives the woody knock.
            out[i] = (SinTurns(e.hz * n) * 0.7f + SinTurns(e.hz * 2.71f * n) * 0.3f) * Decay(t, 0.025f) * e.velocity;
        }
        FadeOut(out, 0.01f, e.rate);
        return out;
    };
}

Instrument Timpani() {
    return [](const NoteEvent& e) {
        Mono out = Buffer(e, 2.5f);
        Oscillator noise(Wave::Noise, e.rate, e.seed);
        OnePole thump;
        thump.SetLowPass(300, e.rate);
        Fall body(0.7f, e.rate), second(0.4f, e.rate), third(0.25f, e.rate), hit(0.05f, e.rate);
        const float f1 = e.hz / static_cast<float>(e.rate), f2 = f1 * 1.504f, f3 = f1 * 1.994f;
        float p1 = 0, p2 = 0, p3 = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float partials = SinTurns(p1) + 0.5f * SinTurns(p2) * second.Next() + 0.3f * SinTurns(p3) * third.Next();
            // body scales all three partials, so the upper two, with falls of their own, die
            // sooner and the fundamental is left ringing. The filtered noise is the mallet's hit.
            out[i] = (partials * 0.45f * body.Next() + thump.LowPass(noise.Next(0)) * hit.Next() * 1.2f) * e.velocity;
            p1 += f1;
            p2 += f2;
            p3 += f3;
        }
        FadeOut(out, 0.1f, e.rate);
        return out;
    };
}

}  // namespace content::sound

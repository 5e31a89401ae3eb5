// The chased birds' clouds (the silly speed cloud and the sparkling trick cloud) and contrails.
#include <algorithm>
#include <cmath>

#include "content/sound/event_sounds.h"
#include "content/sound/sfx_kit.h"

namespace content::sound::events {
namespace {

// A comic "pfrrt": a low buzz that flutters and sags, under a puff of air.
Mono Raspberry(float seconds, float fromHz, float toHz, float flutterHz, int rate, uint32_t seed) {
    // Each sample is a pulse wave, low-passed, clipped, then multiplied by flutter and envelope.
    // Clipping comes before the envelope so that its grit stays the same as the sound fades.
    Mono out(Samples(seconds, rate));
    Oscillator buzz(Wave::Square, rate);
    buzz.pulseWidth = 0.3f;
    Svf low;
    low.Set(700, 1.2f, rate);
    Rng rng(seed);
    float phase = 0, jitter = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // A new jitter is drawn at sample 0, replacing the initial 1, and then every 256 samples,
        // about 5 ms at 48 kHz, so the flutter is uneven.
        if (i % 256 == 0) jitter = rng.Range(0.85f, 1.15f);
        // Adding up the phase keeps the flutter continuous when jitter changes its speed;
        // multiplying the time by a changing rate would make it jump.
        phase += flutterHz * jitter / static_cast<float>(rate);
        const float flutter = 0.5f + 0.5f * SinTurns(phase);
        // A straight glide with a wobble of 8 Hz either way, three times a second: from 120 to 70
        // Hz, the midpoint is 95 Hz before the wobble.
        const float hz = fromHz + (toHz - fromHz) * x + 8 * SinTurns(3 * t);
        const float env = std::min(1.f, t / 0.02f) * std::min(1.f, (1 - x) / 0.3f);
        out[i] = SoftClip(2 * low.Process(buzz.Next(hz)).low) * flutter * env;
    }
    return out;
}

}  // namespace

Mono FartCloudEnter(int variation, int rate) {
    const uint32_t seed = 600 + static_cast<uint32_t>(variation);
    const float v = static_cast<float>(variation);
    // The start drops 15 Hz per variation and must stay above 70 to sag: variation 3 starts at 75
    // Hz, but 4 would start at 60 and rise.
    Mono out = Raspberry(0.55f + 0.1f * v, 120 - 15 * v, 70, 28 + 6 * v, rate, seed);
    Layer(out, Puff(0.6f, 1200, 0.03f, 0.15f, rate, seed + 1), 0, 0.9f, rate);
    return Finish(out, 0.8f, rate);
}

Mono FartCloudEmit(int variation, int rate) {
    const uint32_t seed = 700 + static_cast<uint32_t>(variation);
    const float v = static_cast<float>(variation);
    Mono out = Puff(0.4f, 900 + 250 * v, 0.015f, 0.09f, rate, seed);
    Layer(out, Raspberry(0.22f + 0.04f * v, 140 + 20 * v, 100, 34, rate, seed + 1), 0.01f, 0.6f, rate);
    return Finish(out, 0.7f, rate);
}

Mono FartCloudSuccess(int variation, int rate) {
    // A bright bell chime that climbs: the swipe was right.
    const Instrument bell = Fm(3.5f, 2.2f, 0.5f);
    // The second form is the same climb a tone higher, with 81 held under the top note to thicken
    // the close.
    Mono out = variation == 0 ? PlayNotes(bell, {{0, 72, 0.1f, 0.8f}, {0.08f, 76, 0.1f, 0.8f}, {0.16f, 79, 0.1f, 0.85f},
                                                 {0.24f, 84, 0.5f, 1}},
                                          rate)
                              : PlayNotes(bell, {{0, 74, 0.1f, 0.8f}, {0.09f, 78, 0.1f, 0.8f}, {0.18f, 81, 0.1f, 0.85f},
                                                 {0.27f, 86, 0.5f, 1}, {0.27f, 81, 0.5f, 0.6f}},
                                          rate);
    Layer(out, Puff(0.3f, 1500, 0.01f, 0.08f, rate, 800), 0, 0.25f, rate);
    return Finish(out, 0.75f, rate);
}

Mono TrickCloudEmit(int variation, int rate) {
    const uint32_t seed = 900 + static_cast<uint32_t>(variation);
    const float v = static_cast<float>(variation);
    Mono out = Whoosh(0.45f, 1500, 3500 + 400 * v, 2500, 1.2f, 0.25f, rate, seed);
    Layer(out, Sparkle(0.45f, 30, 3000, 7000, rate, seed + 1), 0.02f, 0.5f, rate);
    return Finish(out, 0.65f, rate);
}

Mono TrickCloudEnter(int variation, int rate) {
    const uint32_t seed = 1000 + static_cast<uint32_t>(variation);
    Mono out = Whoosh(0.8f, 500, 3000, 2000, 1.4f, 0.6f, rate, seed);
    // A glassy rising glide, then glitter.
    Mono glide = Chirp(0.6f, {700, 1400 + 200.f * static_cast<float>(variation), 2100}, rate, 0.3f);
    Layer(out, glide, 0.1f, 0.35f, rate);
    Layer(out, Sparkle(0.6f, 40, 4000, 9000, rate, seed + 1), 0.3f, 0.45f, rate);
    return Finish(out, 0.7f, rate);
}

Mono TrickCloudSuccess(int variation, int rate) {
    // A quick marimba run up a pentatonic scale, glittering at the top.
    const Instrument marimba = Fm(4.f, 1.8f, 0.18f);
    const float root = variation == 0 ? 79.f : 76.f;
    const float steps[] = {0, 2, 4, 7, 9, 12};
    Mono out;
    // Six passes match the six entries in steps, so the two must change together. Velocity grows
    // from 0.7 to 0.95 on the way up.
    for (int i = 0; i < 6; ++i)
        Layer(out, PlayNote(marimba, root + steps[i], 0.08f, 0.7f + 0.05f * static_cast<float>(i), rate),
              0.055f * static_cast<float>(i), 1, rate);
    // The bell takes the next slot of the run, 6 * 0.055 = 0.33 s, and repeats the top note so
    // that it rings on.
    Layer(out, PlayNote(Fm(3.5f, 2, 0.6f), root + 12, 0.4f, 0.8f, rate), 0.33f, 0.8f, rate);
    Layer(out, Sparkle(0.7f, 25, 5000, 9000, rate, 1100), 0.3f, 0.3f, rate);
    return Finish(out, 0.75f, rate);
}

Mono ContrailEnter(int variation, int rate) {
    const uint32_t seed = 1200 + static_cast<uint32_t>(variation);
    Mono out = Whoosh(1.2f, 300, 1500 + 300.f * static_cast<float>(variation), 900, 0.7f, 0.55f, rate, seed);
    // A thin shimmer of high whistles fading in behind the rush of air.
    Mono shimmer(out.size(), 0.f);
    // The whistles stand at 4:5:6, a major chord, and each drifts up 6%. Starting at 0.05 s and
    // lasting 1.1 s, they end at 1.15 s, inside the 1.2 s buffer.
    for (float hz : {2200.f, 2750.f, 3300.f}) Layer(shimmer, Chirp(1.1f, {hz, hz * 1.06f}, rate, 0), 0.05f, 0.12f, rate);
    Layer(out, shimmer, 0, 1, rate);
    return Finish(out, 0.7f, rate);
}

}  // namespace content::sound::events

// Leaves, the ground, falling trees, rain and thunder.
#include <algorithm>
#include <cmath>

#include "content/sound/event_sounds.h"
#include "content/sound/sfx_kit.h"

namespace content::sound::events {

Mono BushRustle(int variation, int rate) {
    const uint32_t seed = 100 + static_cast<uint32_t>(variation);
    const float seconds = 0.45f + 0.08f * static_cast<float>(variation);
    // Leaves brushing: a bed of papery noise and twig clicks, shaken two or three times.
    Mono leaves = Whoosh(seconds, 2500, 4200, 3000, 0.8f, 0.3f, rate, seed);
    Mono twigs = Crackle(seconds, 260, 3500, rate, seed + 7);
    Mono out(leaves.size(), 0.f);
    const int shakes = 2 + variation % 2;
    Rng rng(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        // Completes `shakes` full sine cycles over the length and swings between 0.1 and 1, so the
        // leaves quieten between shakes but do not stop. It starts at 0.55, which is why a short
        // FadeIn follows.
        const float shake = 0.55f + 0.45f * std::sin(kPi * x * static_cast<float>(shakes) * 2) ;
        out[i] = (leaves[i] * 0.8f + twigs[i] * 1.6f) * shake;
    }
    FadeIn(out, 0.01f, rate);
    return Finish(out, 0.7f, rate);
}

Mono Earthquake(int variation, int rate) {
    const uint32_t seed = 200 + static_cast<uint32_t>(variation);
    const float seconds = 3.0f + 0.5f * static_cast<float>(variation);
    Mono out = Rumble(seconds, 70, 6, rate, seed);
    Mono grind = Rumble(seconds, 220, 12, rate, seed + 1);
    Mono debris = Crackle(seconds, 40, 900, rate, seed + 2);
    // The layers are indexed together, so all three have to be made with the same `seconds`.
    for (size_t i = 0; i < out.size(); ++i) out[i] = out[i] * 1.2f + grind[i] * 0.4f + debris[i] * 0.5f;
    // Rises, holds, dies away.
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Up over 0.6 s, down over the last 1.2 s: a 3 s quake holds full level from 0.6 to 1.8 s.
        out[i] *= std::min(1.f, t / 0.6f) * std::min(1.f, (seconds - t) / 1.2f);
    }
    return Finish(out, 0.85f, rate);
}

Mono TreeFalling(int variation, int rate) {
    const uint32_t seed = 300 + static_cast<uint32_t>(variation);
    const float fallAt = 1.6f + 0.3f * static_cast<float>(variation);
    // Leaves 1.6 s after the landing; the longest layer there, the branches, ends 1.22 s after it.
    Mono out(Samples(fallAt + 1.6f, rate), 0.f);
    // The trunk creaks: a slow buzz whose friction catches and slips.
    Mono creak(Samples(fallAt, rate));
    Oscillator buzz(Wave::Saw, rate);
    Svf body;
    body.Set(520, 5, rate);
    Rng rng(seed);
    float grip = 0;
    for (size_t i = 0; i < creak.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(creak.size());
        // Dividing by the rate gives about 40 catches a second at any sample rate.
        if (rng.Unit() < 40.f / static_cast<float>(rate)) grip = rng.Range(0.5f, 1.f);
        // Between catches the grip slips away, halving in about 1730 samples, 36 ms at 48 kHz. It
        // lifts both pitch, by up to 15 Hz, and loudness, so each catch is heard as a groan.
        grip *= 0.9996f;
        const float hz = 70 + 60 * x + 15 * grip;
        creak[i] = body.Process(buzz.Next(hz)).band * (0.3f + grip) * std::min(1.f, x * 3);
    }
    Layer(out, creak, 0, 1.2f, rate);
    // Its crown sweeps down through the air, then it lands: a thud and a crash of branches.
    Layer(out, Whoosh(1.1f, 800, 1800, 400, 0.8f, 0.7f, rate, seed + 1), fallAt - 0.9f, 0.8f, rate);
    Mono thud = PlayNote(Kick(0.6f), 36, 0.1f, 1, rate, seed);
    Layer(out, thud, fallAt, 1.4f, rate);
    Mono crash = Puff(1.2f, 2500, 0.004f, 0.25f, rate, seed + 2);
    Layer(out, crash, fallAt, 1.2f, rate);
    Mono branches = Crackle(1.2f, 200, 2500, rate, seed + 3);
    Shape(branches, 0.005f, 0.3f, rate);
    Layer(out, branches, fallAt + 0.02f, 1.5f, rate);
    return Finish(out, 0.85f, rate);
}

Mono Rain(int variation, int rate) {
    const uint32_t seed = 400 + static_cast<uint32_t>(variation);
    constexpr float kLoop = 8, kOverlap = 1;
    // The extra second past the 8 s loop is material for CrossfadeLoop to blend over the seam, so
    // every layer is made 9 s long.
    const float seconds = kLoop + kOverlap;
    Mono hiss(Samples(seconds, rate));
    Oscillator noise(Wave::Noise, rate, seed);
    Svf band;
    band.Set(3500, 0.5f, rate);
    for (float& s : hiss) s = band.Process(noise.Next(0)).band;
    Mono drops = Crackle(seconds, 900, 4500, rate, seed + 1);
    Mono patter = Crackle(seconds, 300, 1500, rate, seed + 2);
    Mono wash = Rumble(seconds, 400, 0.7f, rate, seed + 3);
    Mono out(hiss.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = hiss[i] * 0.5f + drops[i] * 0.9f + patter[i] * 0.6f + wash[i] * 0.6f;
    out = CrossfadeLoop(out, Samples(kLoop, rate), Samples(kOverlap, rate), 1);
    Normalize(out, 0.6f);  // a loop: no fade at its end
    return out;
}

Mono Thunder(int variation, int rate) {
    const uint32_t seed = 500 + static_cast<uint32_t>(variation);
    // 0: close by, a sharp crack; 1: a little way off; 2: far away, only the roll.
    const float distance = static_cast<float>(variation);
    const float seconds = 4.0f + 0.5f * distance;
    Mono out(Samples(seconds, rate), 0.f);
    if (variation < 2) {
        Mono crack = Puff(0.5f, 6000 - 2000 * distance, 0.002f, 0.06f + 0.04f * distance, rate, seed);
        // With distance the crack comes later, duller and softer: variation 0 has it at once at
        // level 1.3, variation 1 after 50 ms at 0.9.
        Layer(out, crack, 0.05f * distance, 1.3f - 0.4f * distance, rate);
    }
    Mono roll = Rumble(seconds, 160 - 30 * distance, 4, rate, seed + 1);
    Rng rng(seed);
    // Three to five rolls, each a slow bump in the rumble.
    std::vector<std::pair<float, float>> bumps;
    const int rolls = 3 + rng.Int(3);
    // Braces evaluate left to right, so the centre is drawn before the width; swapping the draws
    // would change the thunder a seed gives.
    for (int k = 0; k < rolls; ++k) bumps.push_back({0.1f + 0.2f * distance + rng.Range(0, 2.2f), rng.Range(0.25f, 0.7f)});
    for (size_t i = 0; i < roll.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // A floor of 0.25 keeps a murmur between rolls. Each bump adds 1 at its centre and about
        // 0.37 one width away, and overlapping bumps can add up past 1.
        float env = 0.25f;
        for (auto [at, width] : bumps) env += std::exp(-(t - at) * (t - at) / (width * width));
        out[i] += roll[i] * env * 2.5f * std::min(1.f, t / 0.05f) * Decay(t, 1.3f + 0.3f * distance);
    }
    // Passes 0.9, 0.75 and 0.6 for variations 0 to 2, so far thunder ends up quieter as well as
    // duller.
    return Finish(out, 0.9f - 0.15f * distance, rate);
}

}  // namespace content::sound::events

/*
 * Filters seeded white noise sample by sample into two mono loops of four seconds. Each renders
 * half a second extra for CrossfadeLoop to blend over the start, and sets its peak last because
 * that blend changes levels.
 */
#include "content/sound/chase_layers.h"

namespace content::sound {

namespace {
constexpr float kLoopSeconds = 4;
constexpr float kOverlapSeconds = 0.5f;
}  // namespace

Mono ChaseWindLoop(int rate) {
    const size_t frames = Samples(kLoopSeconds, rate), overlap = Samples(kOverlapSeconds, rate);
    Mono pcm(frames + overlap);
    Rng rng(0x57164);
    Svf body;
    OnePole rumble;
    rumble.SetLowPass(120, rate);
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The cutoff wanders slowly: gusts that brighten and fade.
        const float gust = 0.5f + 0.5f * SinTurns(t / kLoopSeconds) * SinTurns(t * 0.61f);
        // gust stays within 0..1, so the cutoff moves between 250 and 700 Hz.
        body.Set(250 + 450 * gust, 0.7f, rate);
        const float n = rng.White();
        pcm[i] = body.Process(n).band * (0.6f + 0.4f * gust) + rumble.LowPass(n) * 1.5f;
    }
    Mono loop = CrossfadeLoop(pcm, frames, overlap, 1);
    Normalize(loop, 0.6f);
    return loop;
}

Mono ContrailRushLoop(int rate) {
    const size_t frames = Samples(kLoopSeconds, rate), overlap = Samples(kOverlapSeconds, rate);
    Mono pcm(frames + overlap);
    Rng rng(0xC0417);
    OnePole low, high;
    // HighPass subtracts a low-pass from its input, so both corners go through SetLowPass: the
    // band's upper edge to low, its lower edge to high.
    low.SetLowPass(kContrailBandHigh, rate);
    high.SetLowPass(kContrailBandLow, rate);
    Svf shimmer;
    shimmer.Set(4200, 3, rate);
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float n = rng.White();
        const float hiss = high.HighPass(low.LowPass(n));
        // A faint ringing whistle riding on the hiss, swelling and fading.
        const float ring = shimmer.Process(n).band * (0.5f + 0.5f * SinTurns(t * 0.75f));
        pcm[i] = hiss + ring * 0.6f;
    }
    // The whistle's swell makes 0.75 × 4 = 3 whole turns per loop, so the blended ends swell in
    // step; another kLoopSeconds could break that.
    Mono loop = CrossfadeLoop(pcm, frames, overlap, 1);
    Normalize(loop, 0.9f);
    return loop;
}

}  // namespace content::sound

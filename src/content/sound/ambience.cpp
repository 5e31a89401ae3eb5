// The four ambience loops: forest, canyon, jungle and storm.
#include <array>
#include <string>

#include "content/sound/sfx_kit.h"
#include "content/sound/sound.h"

namespace content::sound {
namespace {

// Each builder makes this much more than kAmbienceSeconds, and Ambience blends the surplus back
// into the loop. A builder that returned only kAmbienceSeconds would have silence in the blend.
constexpr float kOverlap = 2;  // seconds cross-faded to close the loop

// Wind on both sides: low-passed noise, the two sides drifting apart, in slow gusts.
Stereo Wind(float seconds, float cutoffHz, float gustHz, float whistle, int rate, uint32_t seed) {
    // Samples are interleaved: frame i has side 0 at 2 * i and side 1 at 2 * i + 1, hence twice as
    // many floats as frames.
    const size_t frames = Samples(seconds, rate);
    Stereo out(2 * frames);
    Rng rng(seed);
    for (int side = 0; side < 2; ++side) {
        // The sides use different noise seeds. They share rng, but side 1 draws its gusts after
        // side 0 has finished, so those differ too.
        Oscillator noise(Wave::Noise, rate, seed + 11u * static_cast<uint32_t>(side));
        Svf body, tone;
        float gust = 0.5f, target = 0.5f, brown = 0;
        // Frames between new gust targets: at 48000 and 0.25 Hz, 192000 frames or 4 seconds.
        // gustHz must be above 0 and no higher than the rate, or this is no usable divisor.
        const auto every = static_cast<size_t>(static_cast<float>(rate) / gustHz);
        for (size_t i = 0; i < frames; ++i) {
            if (i % every == 0) target = rng.Range(0.25f, 1.f);
            // A slow glide that covers about 63% of the way to the target in one interval. Start
            // and targets lie in 0.25 to 1, so gust does too.
            gust += (target - gust) * (gustHz / static_cast<float>(rate));
            // Retuning the filters every 32 frames is enough for such slow gusts and saves work;
            // frame 0 is included, so they are set before first use. With a cutoff of 500, the
            // body moves between 400 Hz at gust 0.25 and 700 Hz at gust 1.
            if (i % 32 == 0) {
                body.Set(cutoffHz * (0.6f + 0.8f * gust), 0.6f, rate);
                tone.Set(cutoffHz * (1.2f + 1.5f * gust), 6, rate);  // the whistle of air over rock
            }
            // A leaky sum that favours low frequencies. The leak keeps it bounded: a steady input
            // of 1 settles at 0.2 / 0.02 = 10.
            brown = 0.98f * brown + 0.2f * noise.Next(0);
            const float x = body.Process(brown).low + whistle * tone.Process(brown).band;
            // The gust that opens the filters also sets the loudness, so stronger wind is both
            // brighter and louder.
            out[2 * i + static_cast<size_t>(side)] = x * gust;
        }
    }
    return out;
}

void AddMono(Stereo& dst, const Mono& src, float atSeconds, float gain, float pan, int rate) {
    MixInto(dst, src, Samples(atSeconds, rate), gain, pan);
}

// A small bird somewhere in the trees: a phrase of two to five chirps of one shape.
Mono BirdPhrase(Rng& rng, int rate) {
    const float base = rng.Range(2600, 5200);
    const int kind = rng.Int(3);
    const int chirps = 2 + rng.Int(4);
    Mono phrase;
    float at = 0;
    for (int k = 0; k < chirps; ++k) {
        // Each chirp shifts by 4% of the base pitch, down for kind 2 and up for the others: a
        // fifth chirp is at 0.84 or 1.16 times the base.
        const float drift = 1 + 0.04f * static_cast<float>(k) * (kind == 2 ? -1.f : 1.f);
        Mono chirp = kind == 0   ? Chirp(0.08f, {base * drift, base * 1.3f * drift, base * drift}, rate)
                     : kind == 1 ? Chirp(0.16f, {base * 1.2f * drift, base * 0.8f * drift}, rate, 0.1f)
                                 : Chirp(0.05f, {base * drift, base * 1.15f * drift}, rate, 0.2f);
        Layer(phrase, chirp, at, 1, rate);
        // The step is longer than the chirp, so chirps do not overlap. The longest phrase, five of
        // kind 1, lasts 4 * 0.22 + 0.16 = 1.04 seconds, which fits the 1.5 seconds Forest leaves
        // at the end.
        at += kind == 1 ? 0.22f : 0.11f;
    }
    return phrase;
}

Stereo Forest(int rate) {
    const float seconds = static_cast<float>(kAmbienceSeconds) + kOverlap;
    Stereo out = Wind(seconds, 380, 0.15f, 0, rate, 3000);
    // Done before anything is mixed in, so only the wind gets quieter.
    for (float& s : out) s *= 0.6f;
    // The fixed seed gives the same forest every time. Leaves, birds and calls draw from it in
    // turn, so an added or removed draw moves everything after it.
    Rng rng(3001);
    // Leaves stirring now and then.
    for (int k = 0; k < 6; ++k) {
        Mono leaves = Whoosh(2.5f, 2500, 3800, 2800, 0.7f, 0.5f, rate, 3010 + static_cast<uint32_t>(k));
        AddMono(out, leaves, rng.Range(0, seconds - 3), 0.05f, rng.Range(-0.7f, 0.7f), rate);
    }
    // Birdsong: phrases near and far, here and there.
    for (int k = 0; k < 26; ++k) {
        Mono phrase = BirdPhrase(rng, rate);
        const float near = rng.Range(0.3f, 1.f);
        // Distance is loudness plus echo: a phrase at 0.5 plays at gain 0.225 with an echo, one at
        // 0.9 at 0.405 without.
        if (near < 0.6f) Echo(phrase, 0.09f, 0.2f, 0.4f, rate);
        AddMono(out, phrase, rng.Range(0, seconds - 1.5f), 0.45f * near, rng.Range(-0.9f, 0.9f), rate);
    }
    // Now and then a cuckoo-like call from far off.
    for (float at : {5.5f, 19.f}) {
        Mono call = Chirp(0.25f, {660, 640}, rate, 0.05f);
        // The lower second note starts 0.3 seconds in, 0.05 after the first one ends.
        Layer(call, Chirp(0.35f, {530, 510}, rate, 0.05f), 0.3f, 1, rate);
        Echo(call, 0.2f, 0.3f, 0.5f, rate);
        AddMono(out, call, at, 0.05f, rng.Range(-0.6f, 0.6f), rate);
    }
    return out;
}

Stereo Canyon(int rate) {
    const float seconds = static_cast<float>(kAmbienceSeconds) + kOverlap;
    Stereo out = Wind(seconds, 500, 0.25f, 0.5f, rate, 4000);
    Rng rng(4001);
    // A hawk cries far above, its call thrown back by the walls.
    for (float at : {7.f, 22.f}) {
        Mono cry = Chirp(0.9f, {2400, 2900, 2000}, rate, 0.2f);
        // Shaped before the echo, so the repeats carry the same softened edges.
        Shape(cry, 0.05f, 0.6f, rate);
        Echo(cry, 0.45f, 0.45f, 0.7f, rate);
        AddMono(out, cry, at, 0.05f, rng.Range(-0.5f, 0.5f), rate);
    }
    // Pebbles trickling down a slope.
    for (int k = 0; k < 4; ++k) {
        Mono pebbles = Crackle(1.2f, 25, 2000, rate, 4010 + static_cast<uint32_t>(k));
        Shape(pebbles, 0.1f, 0.5f, rate);
        AddMono(out, pebbles, rng.Range(0, seconds - 2), 0.25f, rng.Range(-0.8f, 0.8f), rate);
    }
    return out;
}

Stereo Jungle(int rate) {
    const float seconds = static_cast<float>(kAmbienceSeconds) + kOverlap;
    const size_t frames = Samples(seconds, rate);
    Stereo out = Wind(seconds, 250, 0.1f, 0, rate, 5000);
    for (float& s : out) s *= 0.5f;
    // Cicadas: a high buzz pulsing fast, swelling and fading slowly, one on each side.
    for (int side = 0; side < 2; ++side) {
        Oscillator tone(Wave::Square, rate), hiss(Wave::Noise, rate, 5010 + static_cast<uint32_t>(side));
        Svf band;
        // Centred on the pitch of this side's square wave, so the tone passes and the hiss is
        // narrowed to a band around it.
        band.Set(side == 0 ? 5400.f : 6100.f, 4, rate);
        const float pulse = side == 0 ? 42.f : 51.f;
        for (size_t i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            // An 8 second cycle, with the sides half a cycle apart: at t = 2 side 0 is at full
            // swell and side 1 is silent.
            const float swell = 0.5f + 0.5f * SinTurns(t / 8.f + 0.5f * static_cast<float>(side));
            const float buzz = 0.5f + 0.5f * SinTurns(pulse * t);
            const float x = band.Process(tone.Next(side == 0 ? 5400.f : 6100.f) * 0.3f + hiss.Next(0)).band;
            // Squaring buzz narrows the pulses: halfway up, 0.5 becomes 0.25. This adds to the
            // wind already in out.
            out[2 * i + static_cast<size_t>(side)] += x * buzz * buzz * swell * 0.09f;
        }
    }
    // Crickets: bursts of three quick pulses, again and again.
    Rng rng(5020);
    Mono cricket;
    for (int k = 0; k < 3; ++k) Layer(cricket, Chirp(0.018f, {4700, 4650}, rate, 0), 0.03f * static_cast<float>(k), 1, rate);
    // Random gaps keep the two crickets from falling into step with each other.
    for (float at = 0.2f; at < seconds - 0.2f; at += rng.Range(0.45f, 0.6f))
        AddMono(out, cricket, at, 0.05f, -0.5f, rate);
    for (float at = 0.45f; at < seconds - 0.2f; at += rng.Range(0.7f, 0.9f))
        AddMono(out, cricket, at, 0.035f, 0.6f, rate);
    // Distant calls: hooting, and the odd far squawk, muffled by the canopy.
    for (int k = 0; k < 7; ++k) {
        Mono call;
        // Even k gives four rising hoots, odd k one squawk, so seven calls make four hoot groups
        // and three squawks.
        if (k % 2 == 0) {
            for (int h = 0; h < 4; ++h)
                Layer(call, Chirp(0.2f, {420.f + 30.f * static_cast<float>(h), 470.f + 30.f * static_cast<float>(h)}, rate, 0.3f),
                      0.28f * static_cast<float>(h), 1, rate);
        } else {
            call = Squawk(0.4f, {700, 1000, 650}, 1200, 2400, 0.5f, rate, 5030 + static_cast<uint32_t>(k));
        }
        // A new filter for each call, so nothing rings over from the one before.
        OnePole canopy;
        canopy.SetLowPass(1800, rate);
        for (float& s : call) s = canopy.LowPass(s);
        Echo(call, 0.16f, 0.35f, 0.5f, rate);
        AddMono(out, call, rng.Range(0, seconds - 2), 0.09f, rng.Range(-0.9f, 0.9f), rate);
    }
    return out;
}

Stereo Storm(int rate) {
    const float seconds = static_cast<float>(kAmbienceSeconds) + kOverlap;
    const size_t frames = Samples(seconds, rate);
    Stereo out(2 * frames, 0.f);
    // Rain on both sides, each its own.
    for (int side = 0; side < 2; ++side) {
        const uint32_t seed = 6000 + 10u * static_cast<uint32_t>(side);
        Oscillator noise(Wave::Noise, rate, seed);
        Svf band;
        band.Set(3200, 0.5f, rate);
        // Both crackles are indexed by frame below, so they must be at least as long as the bed;
        // passing the same seconds and rate sees to that.
        Mono drops = Crackle(seconds, 1100, 4200, rate, seed + 1);
        Mono patter = Crackle(seconds, 400, 1300, rate, seed + 2);
        for (size_t i = 0; i < frames; ++i)
            out[2 * i + static_cast<size_t>(side)] = band.Process(noise.Next(0)).band * 0.35f + drops[i] * 0.6f + patter[i] * 0.4f;
    }
    // The storm's rumble under it, and thunder rolling far off.
    AddMono(out, Rumble(seconds, 90, 0.5f, rate, 6100), 0, 2.f, -0.8f, rate);
    // A different seed from the other side's rumble keeps the two from merging into one sound in
    // the middle.
    AddMono(out, Rumble(seconds, 90, 0.5f, rate, 6102), 0, 2.f, 0.8f, rate);
    Rng rng(6101);
    for (float at : {4.f, 13.5f, 24.f}) {
        // The start time, cut to a whole number, varies the seed: 6114, 6123 and 6134. Two rolls
        // within the same second would sound identical.
        Mono roll = Rumble(5, 130, 3, rate, 6110 + static_cast<uint32_t>(at));
        Shape(roll, 0.6f, 1.5f, rate);
        AddMono(out, roll, at, 2.5f, rng.Range(-0.6f, 0.6f), rate);
    }
    return out;
}

// Ambience compares names on its own, so a name added here also needs a branch there.
constexpr std::array<std::string_view, 4> kNames = {"forest", "canyon", "jungle", "storm"};

}  // namespace

std::span<const std::string_view> AmbienceNames() { return kNames; }

std::vector<float> Ambience(std::string_view name, int sampleRate) {
    // A rate below 8000 or an unknown name gives an empty vector, not an error.
    if (sampleRate < 8000) return {};
    Stereo longer;
    if (name == "forest") longer = Forest(sampleRate);
    else if (name == "canyon") longer = Canyon(sampleRate);
    else if (name == "jungle") longer = Jungle(sampleRate);
    else if (name == "storm") longer = Storm(sampleRate);
    else return {};
    const size_t frames = Samples(static_cast<float>(kAmbienceSeconds), sampleRate);
    // Rounding the total length once and its two parts separately can differ by a frame; this
    // makes the length exactly what the cross-fade reads.
    longer.resize(2 * (frames + Samples(kOverlap, sampleRate)), 0.f);
    Stereo loop = CrossfadeLoop(longer, frames, Samples(kOverlap, sampleRate), 2);
    // Levelled last, after the cross-fade has summed the ends. The gains in the builders therefore
    // set only the balance between layers, not the final level.
    Normalize(loop, 0.7f);
    return loop;
}

}  // namespace content::sound

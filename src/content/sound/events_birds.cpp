// The birds: wing beats and whooshes, calls and squawks, tricks and the pick-up sparkle.
#include <algorithm>
#include <cmath>

#include "content/sound/event_sounds.h"
#include "content/sound/sfx_kit.h"

namespace content::sound::events {

// Variations 0 to 2 give 2, 3 and 2 beats, spaced 75, 85 and 95 ms apart. The output starts empty
// and relies on Layer to lengthen it as later beats land.
Mono HeroFlap(int variation, int rate) {
    const uint32_t seed = 1300 + static_cast<uint32_t>(variation);
    // Two or three quick beats of air, each a soft thump with a feathery edge.
    const int beats = 2 + variation % 2;
    const float spacing = 0.075f + 0.01f * static_cast<float>(variation);
    Mono out;
    for (int b = 0; b < beats; ++b) {
        const float at = spacing * static_cast<float>(b);
        // Beats weaken by a quarter each: 1, 0.75, 0.5. A fifth beat would get level zero, so a
        // higher beat count needs a gentler slope.
        const float level = 1 - 0.25f * static_cast<float>(b);
        // The step of 10 in the seed gives each beat its own noise without landing on the seed of
        // another low-numbered variation.
        Layer(out, Puff(0.12f, 900 + 150.f * static_cast<float>(variation), 0.006f, 0.03f, rate, seed + 10u * static_cast<uint32_t>(b)), at, level, rate);
        // Kick ignores the pitch of 40; its punch of 0.2 makes the thump fall from about 69 Hz
        // towards 45 Hz.
        Layer(out, PlayNote(Kick(0.2f), 40, 0.05f, 0.3f, rate, seed), at, 0.25f * level, rate);
    }
    return Finish(out, 0.7f, rate);
}

Mono HeroSwoosh(int variation, int rate) {
    const uint32_t seed = 1400 + static_cast<uint32_t>(variation);
    const float v = static_cast<float>(variation);
    Mono out = Whoosh(0.5f + 0.1f * v, 350 + 50 * v, 1600 + 300 * v, 600, 1.3f, 0.45f, rate, seed);
    Layer(out, Whoosh(0.5f + 0.1f * v, 200, 700, 300, 0.7f, 0.5f, rate, seed + 1), 0, 0.6f, rate);
    return Finish(out, 0.7f, rate);
}

Mono HeroSquawk(int variation, int rate) {
    const uint32_t seed = 1500 + static_cast<uint32_t>(variation);
    Mono out;
    switch (variation) {
        case 0:  // "kee-ah"
            out = Squawk(0.32f, {900, 1300, 1200, 850}, 1700, 3200, 0.35f, rate, seed);
            break;
        case 1:  // "kraa"
            out = Squawk(0.28f, {750, 950, 800}, 1400, 2800, 0.55f, rate, seed);
            break;
        default:  // "kip-kip"
            out = Squawk(0.12f, {1000, 1350}, 1800, 3400, 0.3f, rate, seed);
            // The second kip enters at 0.16 s, 40 ms after the 0.12 s first one ends, so the two
            // stay separate.
            Layer(out, Squawk(0.14f, {1050, 1400, 1200}, 1800, 3400, 0.3f, rate, seed + 1), 0.16f, 1, rate);
            break;
    }
    return Finish(out, 0.75f, rate);
}

Mono HeroTrick(int variation, int rate) {
    const uint32_t seed = 1600 + static_cast<uint32_t>(variation);
    Mono out = Whoosh(0.6f, 400, 2500, 1800, 1.2f, 0.6f, rate, seed);
    // 1.19 is close to three semitones, so the other variation plays the same figure higher.
    const float lift = variation == 0 ? 1.f : 1.19f;
    Layer(out, Chirp(0.35f, {1200 * lift, 2400 * lift}, rate, 0.2f), 0.15f, 0.45f, rate);
    // Starts at 0.48 s on 2400 * lift, the pitch the first chirp reaches at 0.5 s, so the 20 ms
    // overlap joins them into one climb.
    Layer(out, Chirp(0.2f, {2400 * lift, 3000 * lift, 2800 * lift}, rate, 0.2f), 0.48f, 0.35f, rate);
    Layer(out, Sparkle(0.4f, 30, 4000, 8000, rate, seed + 1), 0.35f, 0.35f, rate);
    return Finish(out, 0.75f, rate);
}

Mono BossSquawk(int variation, int rate) {
    const uint32_t seed = 1700 + static_cast<uint32_t>(variation);
    Mono out = variation == 0 ? Squawk(0.7f, {260, 360, 330, 220}, 850, 1900, 0.9f, rate, seed)
                              : Squawk(0.6f, {300, 420, 250}, 950, 2100, 1.f, rate, seed);
    // A growl under it, and the call echoing back.
    Layer(out, Squawk(0.6f, {130, 170, 110}, 500, 1100, 1.f, rate, seed + 1), 0.02f, 0.5f, rate);
    // Runs after the growl is mixed in, so call and growl echo together, and before Finish, so the
    // echo's tail is finished with the rest.
    Echo(out, 0.14f, 0.3f, 0.35f, rate);
    return Finish(out, 0.85f, rate);
}

Mono RoamingSquawk(int variation, int rate) {
    Mono out;
    switch (variation) {
        case 0:  // "tweet-tweet"
            out = Chirp(0.09f, {3200, 4400, 3600}, rate);
            Layer(out, Chirp(0.1f, {3300, 4600, 3700}, rate), 0.14f, 1, rate);
            break;
        case 1:  // a falling "tsee-oo"
            out = Chirp(0.28f, {5200, 4800, 3000, 2600}, rate, 0.1f);
            break;
        case 2:  // "chip"
            out = Chirp(0.05f, {4000, 5200}, rate, 0.25f);
            // Chips of 50 ms start every 80 ms, each 100 Hz higher and 0.2 quieter than the last.
            Layer(out, Chirp(0.05f, {4100, 5300}, rate, 0.25f), 0.08f, 0.8f, rate);
            Layer(out, Chirp(0.05f, {4200, 5400}, rate, 0.25f), 0.16f, 0.6f, rate);
            break;
        default:  // a rising whistle
            out = Chirp(0.22f, {2400, 2600, 3800}, rate, 0.1f);
            break;
    }
    return Finish(out, 0.7f, rate);
}

Mono RoamingTrick(int variation, int rate) {
    const uint32_t seed = 1800 + static_cast<uint32_t>(variation);
    // A quick trill that climbs, over a flick of air.
    Mono out = Whoosh(0.5f, 600, 2000, 1200, 1.1f, 0.5f, rate, seed);
    // Shapes the air alone, so it must come before the trill is layered in, or the chirps would be
    // shaped too.
    Shape(out, 0.01f, 0.3f, rate);
    const float base = variation == 0 ? 2800.f : 3300.f;
    for (int k = 0; k < 7; ++k) {
        // Each step is a little over a semitone: from 2800 Hz the seventh note starts near 4200
        // Hz, a fifth up. At 45 ms long and 50 ms apart, the notes stay just detached.
        const float hz = base * std::pow(1.07f, static_cast<float>(k));
        Layer(out, Chirp(0.045f, {hz, hz * 1.25f}, rate), 0.05f + 0.05f * static_cast<float>(k), 0.8f, rate);
    }
    return Finish(out, 0.7f, rate);
}

Mono PickupSparkle(int variation, int rate) {
    // A bright arpeggio up an E major (or A major) chord, with glitter on top.
    const Instrument bell = Fm(3.5f, 2.5f, 0.35f);
    const float root = variation == 0 ? 88.f : 81.f;
    // Velocity rises through the run, and since Fm scales its modulation by velocity, later notes
    // are brighter as well as louder.
    Mono out = PlayNotes(bell, {{0, root, 0.05f, 0.7f}, {0.06f, root + 4, 0.05f, 0.75f}, {0.12f, root + 7, 0.05f, 0.8f},
                                {0.18f, root + 12, 0.3f, 0.9f}},
                         rate);
    Layer(out, Sparkle(0.6f, 40, 5000, 10000, rate, 1900 + static_cast<uint32_t>(variation)), 0.05f, 0.35f, rate);
    return Finish(out, 0.75f, rate);
}

}  // namespace content::sound::events

// The menus: button clicks and the level select's focus, unfocus and dive.
#include <cmath>

#include "content/sound/event_sounds.h"
#include "content/sound/sfx_kit.h"

namespace content::sound::events {

Mono ButtonClick(int variation, int rate) {
    const float hz = variation == 0 ? 1300.f : 1750.f;
    // A soft tick with a tiny wooden body.
    Mono out = Puff(0.02f, 7000, 0.0005f, 0.002f, rate, 2000 + static_cast<uint32_t>(variation));
    Layer(out, PlayNote(WoodBlock(), 12 * std::log2(hz / 440.f) + 69, 0.02f, 1, rate), 0, 0.8f, rate);
    out.resize(Samples(0.07f, rate), 0.f);
    return Finish(out, 0.5f, rate);
}

Mono LevelFocus(int variation, int rate) {
    // Two quick soft bells, up a fifth.
    const float root = variation == 0 ? 81.f : 83.f;
    Mono out = PlayNotes(Fm(2.f, 1.2f, 0.12f), {{0, root, 0.04f, 0.7f}, {0.06f, root + 7, 0.08f, 0.8f}}, rate);
    return Finish(out, 0.5f, rate);
}

Mono LevelUnfocus(int, int rate) {
    Mono out = PlayNotes(Fm(2.f, 1.f, 0.1f), {{0, 83, 0.04f, 0.6f}, {0.06f, 76, 0.06f, 0.6f}}, rate);
    return Finish(out, 0.4f, rate);
}

Mono LevelPlay(int, int rate) {
    // A bright chord as the dive begins, then the rush of air falling away.
    Mono out = PlayNotes(Fm(3.5f, 1.8f, 0.6f), {{0, 72, 0.5f, 0.7f}, {0, 76, 0.5f, 0.6f}, {0, 79, 0.5f, 0.6f},
                                                {0.02f, 84, 0.5f, 0.7f}},
                         rate);
    Layer(out, Whoosh(1.1f, 2500, 1800, 250, 1.f, 0.2f, rate, 2100), 0.05f, 1.4f, rate);
    return Finish(out, 0.75f, rate);
}

}  // namespace content::sound::events

#include "content/sound/sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace content::sound {

size_t StepSample(const Song& song, int step, int rate) {
    return static_cast<size_t>(std::llround(step * song.stepSeconds() * rate));
}

Stereo RenderSong(const Song& song, int rate) {
    const size_t frames = static_cast<size_t>(std::llround(song.seconds() * rate));
    // Room for the tails before they are folded back.
    const size_t tail = static_cast<size_t>(rate) * 4;
    Stereo dry(2 * (frames + tail), 0.f);
    Stereo send(dry.size(), 0.f);
    uint32_t seed = 1;
    for (const Part& part : song.parts) {
        // A part plays the same few notes again and again (a hi-hat hundreds of times): each
        // distinct note is rendered once.
        std::map<std::tuple<float, int, float>, Mono> rendered;
        for (const Note& note : part.notes) {
            const int step = ((note.step % song.steps()) + song.steps()) % song.steps();
            const float velocity = std::clamp(note.velocity, 0.f, 1.f);
            auto [it, fresh] = rendered.try_emplace({note.pitch, note.length, velocity});
            if (fresh) {
                const NoteEvent event{NoteHz(note.pitch), static_cast<float>(note.length * song.stepSeconds()),
                                      velocity, rate, seed++};
                it->second = part.instrument(event);
            }
            Mono pcm = it->second;
            const size_t at = StepSample(song, step, rate);
            if (at + pcm.size() > frames + tail) pcm.resize(frames + tail - std::min(at, frames + tail));
            MixInto(dry, pcm, at, part.gain, part.pan);
            if (part.reverb > 0) MixInto(send, pcm, at, part.gain * part.reverb, part.pan);
        }
    }
    // The reverb first hears the loop's last seconds, so its start rings with the end's tail.
    WrapTail(send, frames);
    const size_t warm = std::min(frames, tail);
    Stereo looped(2 * (warm + frames));
    std::copy(send.end() - static_cast<std::ptrdiff_t>(2 * warm), send.end(), looped.begin());
    std::copy(send.begin(), send.end(), looped.begin() + static_cast<std::ptrdiff_t>(2 * warm));
    Stereo wet(looped.size(), 0.f);
    Reverb(rate, song.reverbRoom, song.reverbDamping).Process(looped, wet, 1);
    WrapTail(dry, frames);
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = (dry[i] + wet[2 * warm + i]) * song.masterGain;
    float peak = 0;
    for (float s : dry) peak = std::max(peak, std::fabs(s));
    if (peak > 0.9f) Normalize(dry, 0.9f);
    return dry;
}

}  // namespace content::sound

/*
 * Keeps a single EFX filter object and retunes it just before attaching it to a source. Open looks
 * up the entry points at run time and leaves filter_ at 0 if a step fails, which turns Apply and
 * Close into no-ops.
 */
#include "platform/audio/low_pass.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>

namespace engine {

bool LowPass::Open() {
    Close();
    ALCcontext* context = alcGetCurrentContext();
    if (!context || !alcIsExtensionPresent(alcGetContextsDevice(context), "ALC_EXT_EFX")) return false;
    auto gen = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    auto del = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    auto filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    auto filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    if (!gen || !del || !filteri || !filterf) return false;
    // OpenAL holds the first error until it is read, so an older one is cleared to keep the check
    // below about gen alone.
    alGetError();
    ALuint filter = 0;
    gen(1, &filter);
    if (alGetError() != AL_NO_ERROR || !filter) return false;
    filteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    if (alGetError() != AL_NO_ERROR) {
        del(1, &filter);
        return false;
    }
    filterf(filter, AL_LOWPASS_GAIN, 1.f);  // the level is the source's gain; the filter only shapes
    filter_ = filter;
    deleteFilters_ = reinterpret_cast<Function>(del);
    filterf_ = reinterpret_cast<Function>(filterf);
    return true;
}

void LowPass::Close() {
    if (filter_) reinterpret_cast<LPALDELETEFILTERS>(deleteFilters_)(1, &filter_);
    filter_ = 0;
}

void LowPass::Apply(unsigned int source, float gainHF) {
    if (!filter_ || !source) return;
    // AudioSystem::ReleaseSource passes 1 to get here, so a pooled source does not carry a filter
    // to its next voice.
    if (gainHF >= 1.f) {
        alSourcei(source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    // A source copies the filter's settings when it is attached, so one filter serves every source.
    reinterpret_cast<LPALFILTERF>(filterf_)(filter_, AL_LOWPASS_GAINHF, std::clamp(gainHF, 0.f, 1.f));
    // Attaching has to follow the gain change, because a source that already holds a copy does not
    // see it.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

}  // namespace engine

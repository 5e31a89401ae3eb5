/*
 * Connects a listener's lifetime to the audio system, which tracks the enabled ones and runs the
 * volume fade.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace engine {

void AudioListener::FadeVolume(float target, float seconds) {
    World::current().Service<AudioSystem>().FadeListenerVolume(target, seconds);
}

AudioListener::~AudioListener() {
    // During shutdown the World or its audio system may already be gone, and neither may be
    // created here.
    if (World* world = World::currentOrNull())
        if (auto* system = world->FindService<AudioSystem>()) system->Remove(this);
}

void AudioListener::OnEnable() { World::current().Service<AudioSystem>().Add(this); }

void AudioListener::OnDisable() {
    if (auto* system = World::current().FindService<AudioSystem>()) system->Remove(this);
}

}  // namespace engine

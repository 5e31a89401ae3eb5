#pragma once
// AmbiencePlayer: the looping background of a level, cross-faded between two audio sources.
//
// source1 carries the current ambience and source2 the one fading in; they swap roles when a
// cross-fade ends. A request made during a cross-fade waits in a one-slot queue (a newer request
// replaces it) and starts when the cross-fade ends. Every fade takes 1 s of unscaled time.
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AmbiencePlayer : public engine::Behaviour {
public:
    // One ambience request: a clip and the volume it fades to.
    struct Ambience {
        engine::AudioClip* clip = nullptr;
        float clipVolume = 1;
        std::string name;  // the name it was asked for by
        // Volume per second: every fade lasts one second, whatever the clip's volume.
        float clipFadeSpeed() const { return clipVolume; }
    };

    engine::AudioClip* forestAmbience = nullptr;
    engine::AudioClip* canyonAmbience = nullptr;
    engine::AudioClip* jungleAmbience = nullptr;
    engine::AudioClip* stormAmbience = nullptr;
    engine::Ref<engine::AudioSource> source1;
    engine::Ref<engine::AudioSource> source2;

    std::optional<Ambience> currentTrack;
    std::optional<Ambience> targetTrack;
    std::optional<Ambience> queuedTrack;

    // Plays the named ambience ("forest", "canyon", "jungle", "storm"); other names change nothing.
    void Crossfade(const std::string& ambience);
    void Play(const std::optional<Ambience>& amb);
    // Forgets every ambience; the sources fade out.
    void Stop();
    // A new request for the named ambience, or none for an unknown name.
    std::optional<Ambience> GetClip(const std::string& amb) const;
    // The name of the ambience source1 carries; empty when none.
    const std::string& current() const;

    void Update() override;

private:
    void Promote();
};

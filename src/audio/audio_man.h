#pragma once
// AudioMan: music tracks, the ambience player and the game's named sound events.
#include <string>

#include "platform/core/asset.h"
#include "platform/core/behaviour.h"

class MusicTrack : public engine::Asset {
public:
    std::string id;
    // The track asset with that id, or nullptr.
    static MusicTrack* GetById(const std::string& id);
};

class AmbiencePlayer {
public:
    void Crossfade(const std::string& ambienceName);
    const std::string& current() const { return current_; }

private:
    std::string current_;
};

class AudioMan : public engine::Behaviour {
public:
    AmbiencePlayer ambiencePlayer;
    static void PlayMusic(MusicTrack* track);
    static MusicTrack* currentTrack();
};

#pragma once
// MusicTrack and Ambience: the fixed sets of music tracks and playlist ambiences, known by id.
// A track's id is also the name of the playlist the music controller plays for it; level
// descriptors name their music by these ids.
#include <string>
#include <vector>

class MusicTrack {
public:
    const std::string id;

    // Every track in creation order: None, Track1, Chase1, Track2, Chase2, Track3, Chase3, Menu.
    static const std::vector<MusicTrack*>& all();
    // The first track with that id, or nullptr.
    static MusicTrack* GetById(const std::string& id);

    static MusicTrack None;
    static MusicTrack Track1;
    static MusicTrack Chase1;
    static MusicTrack Track2;
    static MusicTrack Chase2;
    static MusicTrack Track3;
    static MusicTrack Chase3;
    static MusicTrack Menu;

    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

private:
    explicit MusicTrack(std::string trackId);
    static std::vector<MusicTrack*>& registry();
};

// A looping ambience playlist, started by id on the ambience playlist controller.
class Ambience {
public:
    std::string id;

    static const Ambience WhiteNoise;
    static const Ambience Rain;
};

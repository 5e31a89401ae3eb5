#include "audio/music_track.h"

// The instances are defined in this one file, so they are made, and join `all`, in this order.
MusicTrack MusicTrack::None{"None"};
MusicTrack MusicTrack::Track1{"Track1"};
MusicTrack MusicTrack::Chase1{"Chase1"};
MusicTrack MusicTrack::Track2{"Track2"};
MusicTrack MusicTrack::Chase2{"Chase2"};
MusicTrack MusicTrack::Track3{"Track3"};
MusicTrack MusicTrack::Chase3{"Chase3"};
MusicTrack MusicTrack::Menu{"Menu"};

const Ambience Ambience::WhiteNoise{"WhiteNoise"};
const Ambience Ambience::Rain{"Rain"};

MusicTrack::MusicTrack(std::string trackId) : id(std::move(trackId)) { registry().push_back(this); }

std::vector<MusicTrack*>& MusicTrack::registry() {
    static std::vector<MusicTrack*> tracks;  // filled once at static initialisation, then only read
    return tracks;
}

const std::vector<MusicTrack*>& MusicTrack::all() { return registry(); }

MusicTrack* MusicTrack::GetById(const std::string& id) {
    for (MusicTrack* track : all())
        if (track->id == id) return track;
    return nullptr;
}

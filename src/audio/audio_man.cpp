#include "audio/audio_man.h"

#include "framework/zorlan_singletons.h"
#include "platform/core/class_wide.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {
engine::ClassWide<MusicTrack*> gCurrentTrack{nullptr};
}

MusicTrack* MusicTrack::GetById(const std::string& id) {
    for (MusicTrack* track : engine::World::current().assets().FindAll<MusicTrack>())
        if (track->id == id) return track;
    return nullptr;
}

void AmbiencePlayer::Crossfade(const std::string& ambienceName) {
    if (ambienceName == current_) return;
    engine::Debug::Log("crossfade " + current_ + " -> " + ambienceName);
    current_ = ambienceName;
}

void AudioMan::PlayMusic(MusicTrack* track) {
    if (track == gCurrentTrack.get()) return;
    engine::Debug::Log("Changing Track: " + (track ? track->id : std::string("None")));
    gCurrentTrack = track;
}

MusicTrack* AudioMan::currentTrack() { return gCurrentTrack.get(); }

// Music tracks: ids, lookup, and switching the music playlist only when the track changes.
#include "audio_host.h"

using namespace audiotest;

// None is a real track that can be looked up, unlike the null pointer returned for an unknown id.
// Ids match by exact case, so "chase2" finds nothing.
TEST(MusicTrack, TracksInCreationOrderAndLookupById) {
    std::vector<std::string> ids;
    for (MusicTrack* track : MusicTrack::all()) ids.push_back(track->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"None", "Track1", "Chase1", "Track2", "Chase2", "Track3", "Chase3", "Menu"}));
    EXPECT_EQ(MusicTrack::GetById("Chase2"), &MusicTrack::Chase2);
    EXPECT_EQ(MusicTrack::GetById("None"), &MusicTrack::None);
    EXPECT_EQ(MusicTrack::GetById("chase2"), nullptr);
    EXPECT_EQ(MusicTrack::GetById(""), nullptr);
}

class Music : public AudioHost {
protected:
    // The base class constructor has already registered the content and built the host by the time
    // this member is initialised, so the controller exists to be dereferenced.
    engine::PlaylistController& controller = *playlists.Controller(AudioMan::kMusicController);
};

TEST_F(Music, ATrackChangeLogsAndStartsItsPlaylist) {
    // Before the first PlayMusic the current track is null, which is different from having chosen
    // None.
    EXPECT_EQ(AudioMan::currentTrack(), nullptr);
    AudioMan::PlayMusic(&MusicTrack::Track1);
    EXPECT_TRUE(t.log().Contains("Changing Track: Track1"));
    EXPECT_EQ(controller.currentPlaylist(), "Track1");
    EXPECT_EQ(man->currentMusicTrack(), &MusicTrack::Track1);
    // Seventy frames outlast the fade, so the level is that of the settled track.
    t.Frames(70);
    EXPECT_GT(Level(), 0.01f) << "the track is heard";

    AudioMan::PlayMusic(&MusicTrack::None);
    EXPECT_TRUE(t.log().Contains("Changing Track: None"));
    EXPECT_EQ(controller.currentPlaylist(), "None");
    // Track1 needs the same time to fade out before the output can be called silent.
    t.Frames(70);
    EXPECT_LT(Level(), 1e-4f) << "None is silence";
}

TEST_F(Music, TheCurrentTrackAgainDoesNothing) {
    AudioMan::PlayMusic(&MusicTrack::Menu);
    t.Frames(70);
    // The fade has to be complete first, or a restarted fade could not be told from one still
    // under way.
    ASSERT_EQ(controller.fadeLevel(), 1);
    // Clearing the log leaves the count below to the second call alone.
    t.log().Clear();

    AudioMan::PlayMusic(&MusicTrack::Menu);
    t.Frames(1);
    EXPECT_EQ(t.log().Count("Changing Track"), 0);
    EXPECT_EQ(controller.fadeLevel(), 1) << "a restart would fade the playlist in again";
    EXPECT_EQ(man->currentMusicTrack(), &MusicTrack::Menu);
}

TEST_F(Music, AmbiencePlaylistsPlayOnTheirOwnController) {
    AudioMan::PlayAmbience(Ambience::Rain);
    EXPECT_EQ(playlists.CurrentPlaylist(AudioMan::kAmbienceController), "Rain");
    // Both controllers are read, so rain started on the music controller as well would fail.
    EXPECT_EQ(playlists.CurrentPlaylist(AudioMan::kMusicController), "");
}

// Playlist controllers: cross-fades, clips in sequence, stopping, volume and routing.
#include "audio_testing.h"
#include "platform/core/scene_manager.h"

using namespace engine;
using namespace audiotest;

namespace {

// Starts, replaces and stops playlists on named controllers and reads the cross-fades from the
// recorded levels. Track1 sounds only on the left and Track2 only on the right, so a single
// recording shows the outgoing and the incoming playlist apart. Members are initialised in the
// order written, which the controller depends on: it needs the playlist service and the mixer
// above it. A start fades over one second by default, so tests run 70 frames where they need a
// settled level.
class PlaylistsTest : public AudioTest {
protected:
    Playlists& playlists = t.world().Service<Playlists>();
    AudioMixer* mixer = AudioMixer::CreateStandard("mixer");
    PlaylistController* music = playlists.AddController("MusicPlaylistController", mixer->FindGroup("Music"));
    // Constant tones told apart by channel.
    AudioClip* leftTone = Tone("left", 2, 0.5f, 0.f);
    AudioClip* rightTone = Tone("right", 2, 0.f, 0.5f);

    void SetUp() override {
        playlists.RegisterPlaylist("Track1", {leftTone});
        playlists.RegisterPlaylist("Track2", {rightTone});
        playlists.RegisterPlaylist("None", {});
    }
    // A 2-D stereo clip keeps its channels as they are: a 0.5 sine at full level.
    static float FullLevel() { return 0.5f / std::sqrt(2.f); }
};

}  // namespace

TEST_F(PlaylistsTest, CrossFadeIsLinearOverOneSecond) {
    ASSERT_TRUE(playlists.StartPlaylist("MusicPlaylistController", "Track1"));
    t.Frames(70);  // faded in
    const float full = FullLevel();
    EXPECT_NEAR(Record(3).Rms(kLeft) / full, 1, 0.005f);

    ASSERT_TRUE(playlists.StartPlaylist("MusicPlaylistController", "Track2"));
    EXPECT_EQ(playlists.CurrentPlaylist("MusicPlaylistController"), "Track2");
    // 60 frames of fade and 6 more that must hold the final levels.
    const AudioBuffer fade = Record(66);
    // Envelope per 1/60 s frame: the old tone falls and the new one rises in straight lines.
    for (int frame = 0; frame < 66; ++frame) {
        SCOPED_TRACE(frame);
        const AudioBuffer window = fade.SliceFrames(int64_t(frame) * kFrame, kFrame);
        // Progress is taken at the middle of the frame: frame 30 gives 30.5 / 60, about 0.508, so
        // the old tone is expected at 0.492 and the new one at 0.508. The min holds it at 1 after
        // the fade.
        const float progress = std::min(1.f, (frame + 0.5f) / 60.f);
        EXPECT_NEAR(window.Rms(kLeft) / full, 1 - progress, 0.02f);
        EXPECT_NEAR(window.Rms(kRight) / full, progress, 0.02f);
    }
    EXPECT_LT(Record(3).Rms(kLeft), 1e-4f);
    EXPECT_EQ(music->currentClip(), rightTone);
}

TEST_F(PlaylistsTest, ClipsFollowEachOtherWithoutAGap) {
    // 0.25 s of 480 Hz is whole periods, so two of them in a row are one unbroken tone.
    AudioClip* a = Tone("a", 0.25f, 0.5f);
    AudioClip* b = Tone("b", 0.25f, 0.5f);
    // With the default fade the first windows would be quieter than the threshold below, and clips
    // could overlap instead of meeting end to end.
    music->crossfadeSeconds = 0;
    playlists.RegisterPlaylist("Once", {a, b, a}, false);
    playlists.StartPlaylist("MusicPlaylistController", "Once");
    const AudioBuffer heard = Record(48);
    // A 5 ms window holds more than two periods of 480 Hz, so it always contains a crest unless
    // there is a gap. The steps cross both joins, at 0.25 s and 0.5 s.
    for (double at = 0.005; at < 0.74; at += 0.005) {
        SCOPED_TRACE(at);
        EXPECT_GT(heard.Slice(at, at + 0.005).Peak(kLeft), 0.25f);
    }
    EXPECT_LT(heard.Slice(0.76, 0.8).Peak(kLeft), 1e-4f);
    EXPECT_FALSE(music->isPlaying());
    // A playlist that has run out stays the current one; only isPlaying tells that it is over.
    EXPECT_EQ(music->currentPlaylist(), "Once");

    playlists.RegisterPlaylist("Loop", {a, b}, true);
    playlists.StartPlaylist("MusicPlaylistController", "Loop");
    // 90 frames are 1.5 s, three passes of the two clips, so the return from the last clip to the
    // first is covered twice.
    const AudioBuffer looped = Record(90);
    for (double at = 0.005; at < 1.49; at += 0.005) {
        SCOPED_TRACE(at);
        EXPECT_GT(looped.Slice(at, at + 0.005).Peak(kLeft), 0.25f);
    }
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(PlaylistsTest, ClipsOfAnotherFormatStillFollowInOrder) {
    music->crossfadeSeconds = 0;
    // The clips differ in channel count as well as in side. The windows below stay clear of the
    // join at 0.25 s and the end at 0.5 s, so each one hears a single clip.
    playlists.RegisterPlaylist("Mixed", {Tone("mono", 0.25f, 0.5f), Tone("stereo", 0.25f, 0.f, 0.5f)}, false);
    playlists.StartPlaylist("MusicPlaylistController", "Mixed");
    const AudioBuffer heard = Record(36);
    EXPECT_GT(heard.Slice(0, 0.2).Rms(kLeft), 0.1f);  // the mono clip, on both sides
    EXPECT_GT(heard.Slice(0, 0.2).Rms(kRight), 0.1f);
    EXPECT_LT(heard.Slice(0.3, 0.45).Rms(kLeft), 1e-4f);  // then the right-only one
    EXPECT_NEAR(heard.Slice(0.3, 0.45).Rms(kRight) / FullLevel(), 1, 0.01f);
    EXPECT_LT(heard.Slice(0.55, 0.6).Rms(kRight), 1e-4f);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(PlaylistsTest, StopAndTheEmptyPlaylistFadeToSilence) {
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    t.Frames(70);
    playlists.StartPlaylist("MusicPlaylistController", "None");
    t.Frames(30);
    // The recorded frame comes after 30 of the 60 fade frames, so the level is just below one
    // half; the tolerance allows for where in that frame it is measured.
    EXPECT_NEAR(Record(1).Rms(kLeft) / FullLevel(), 0.5f - 1.f / 60, 0.03f);
    t.Frames(30);
    EXPECT_LT(Record(3).Rms(kLeft), 1e-4f);
    // An empty playlist counts as started and keeps its name, whereas StopPlaylist below leaves an
    // empty name.
    EXPECT_EQ(playlists.CurrentPlaylist("MusicPlaylistController"), "None");

    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    t.Frames(70);
    playlists.StopPlaylist("MusicPlaylistController");
    EXPECT_EQ(playlists.CurrentPlaylist("MusicPlaylistController"), "");
    EXPECT_LT(Record(3).Rms(kLeft), 1e-4f);  // at once without a fade time
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    t.Frames(70);
    playlists.StopPlaylist("MusicPlaylistController", 0.5f);
    // 15 frames are half of the 0.5 s given to StopPlaylist, so the same level as above is
    // expected.
    t.Frames(15);
    EXPECT_NEAR(Record(1).Rms(kLeft) / FullLevel(), 0.5f - 1.f / 60, 0.03f);
}

TEST_F(PlaylistsTest, AStartDuringACrossFadeEndsOnTheNewest) {
    playlists.RegisterPlaylist("Track3", {Tone("both", 2, 0.5f, 0.5f)});
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    // At 20 frames a fade is only a third done, so each new start arrives while earlier playlists
    // are still sounding, and the third start has two of them to bring to silence.
    t.Frames(20);
    playlists.StartPlaylist("MusicPlaylistController", "Track2");
    t.Frames(20);
    playlists.StartPlaylist("MusicPlaylistController", "Track3");
    t.Frames(62);
    const AudioBuffer b = Record(3);
    EXPECT_NEAR(b.Rms(kLeft) / FullLevel(), 1, 0.01f);  // only Track3 is left, on both sides
    EXPECT_NEAR(b.Rms(kRight) / FullLevel(), 1, 0.01f);
}

TEST_F(PlaylistsTest, VolumeAndMixerGroupApply) {
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    t.Frames(70);
    playlists.SetVolume("MusicPlaylistController", 0.5f);
    t.Frames(1);
    EXPECT_NEAR(Record(3).Rms(kLeft) / FullLevel(), 0.5f, 0.005f);
    mixer->SetFloat("MusicVolume", -80);
    t.Frames(1);
    EXPECT_LT(Record(3).Rms(kLeft), 1e-5f);
    // The controller's volume and the group's volume are separate factors, so both must be
    // restored to reach full level again.
    mixer->SetFloat("MusicVolume", 0);
    playlists.SetVolume("MusicPlaylistController", 1);
    t.Frames(1);
    EXPECT_NEAR(Record(3).Rms(kLeft) / FullLevel(), 1, 0.005f);
}

TEST_F(PlaylistsTest, ControllersPlaySideBySideAndAcrossSceneLoads) {
    auto* ambience = playlists.AddController("AmbiencePlaylistController", mixer->FindGroup("Ambience"));
    // Adding a name a second time returns the existing controller and does not make another.
    EXPECT_EQ(playlists.AddController("AmbiencePlaylistController"), ambience);
    playlists.RegisterPlaylist("forest", {rightTone});
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    playlists.StartPlaylist("AmbiencePlaylistController", "forest");
    t.world().AddToBuildList("next", [](Scene) {});
    SceneManager::LoadScene("next");
    // The 70 frames cover the scene load and the rest of the fades. Had the load stopped or
    // restarted a controller's playlist, its level or name would be wrong below.
    t.Frames(70);
    const AudioBuffer b = Record(3);
    EXPECT_NEAR(b.Rms(kLeft) / FullLevel(), 1, 0.01f);
    EXPECT_NEAR(b.Rms(kRight) / FullLevel(), 1, 0.01f);
    EXPECT_EQ(playlists.CurrentPlaylist("AmbiencePlaylistController"), "forest");
}

TEST_F(PlaylistsTest, UnknownNamesWarnOnceAndChangeNothing) {
    playlists.StartPlaylist("MusicPlaylistController", "Track1");
    EXPECT_FALSE(playlists.StartPlaylist("MusicPlaylistController", "Track9"));
    EXPECT_FALSE(playlists.StartPlaylist("MusicPlaylistController", "Track9"));
    EXPECT_FALSE(playlists.StartPlaylist("RadioController", "Track1"));
    playlists.StopPlaylist("RadioController");
    // A failed start must not stop or replace what is already playing.
    EXPECT_EQ(playlists.CurrentPlaylist("MusicPlaylistController"), "Track1");
    EXPECT_EQ(playlists.CurrentPlaylist("RadioController"), "");
    EXPECT_EQ(t.log().Count("Track9"), 1);
    // Starting, stopping and asking on the unknown controller share a single warning.
    EXPECT_EQ(t.log().Count("RadioController"), 1);
}

TEST_F(PlaylistsTest, ReplacedClipsTakeOverAtOnceAtTheFadeLevel) {
    // A quarter second of tone, then silence: shows where in the clip the controller is.
    std::vector<float> burst(2 * kRate, 0.f);
    const auto tone = Tone("burst tone", 0.25f, 0.5f)->data();
    std::copy(tone.begin(), tone.end(), burst.begin());
    AudioClip* real = AudioClip::Create("real", 2 * kRate, 1, kRate, burst);
    // Both of these clips are silent, so sound on the left can come only from the clips put in
    // later.
    AudioClip* standIn = Tone("stand-in", 1, 0.f);
    AudioClip* other = Tone("other", 1, 0.f);
    playlists.RegisterPlaylist("Menu", {standIn});
    playlists.RegisterPlaylist("Other", {other});
    auto* ambience = playlists.AddController("AmbiencePlaylistController", mixer->FindGroup("Ambience"));
    playlists.StartPlaylist("MusicPlaylistController", "Menu");
    playlists.StartPlaylist("AmbiencePlaylistController", "Track2");
    t.Frames(100);  // faded in, and well into the stand-in's second loop

    ASSERT_TRUE(playlists.ReplaceClips("Menu", {real}));
    EXPECT_EQ(music->currentClip(), real);
    EXPECT_EQ(playlists.FindPlaylist("Menu")->clips, std::vector<AudioClip*>{real});
    const AudioBuffer heard = Record(30);
    // From the clip's start at full level, no fade-in (the ambience is on the right only).
    const float burstLevel = heard.Slice(0.1, 0.2).Rms(kLeft);
    EXPECT_GT(burstLevel, 0.2f);
    EXPECT_NEAR(heard.Slice(0, 1.0 / 60).Rms(kLeft) / burstLevel, 1, 0.02f);
    EXPECT_LT(heard.Slice(0.26, 0.5).Rms(kLeft), 1e-4f) << "the burst is over: the clip began at its start";
    EXPECT_NEAR(heard.Slice(0.26, 0.5).Rms(kRight) / FullLevel(), 1, 0.01f) << "the other controller plays on";
    EXPECT_EQ(ambience->currentClip(), rightTone);

    // A playlist fading out when its clips change restarts at the level it has reached.
    t.Frames(70);
    playlists.StartPlaylist("MusicPlaylistController", "Other");
    t.Frames(30);
    // "Menu" is no longer current but still fading out, and its clips must be exchanged there too.
    // The left tone then enters at about half level, neither at full level nor from zero.
    ASSERT_TRUE(playlists.ReplaceClips("Menu", {leftTone}));
    const AudioBuffer fading = Record(1);
    EXPECT_NEAR(fading.Rms(kLeft) / FullLevel(), 0.5f - 1.f / 60, 0.03f);
    // Changing the clips of the outgoing playlist leaves the incoming one as the current one.
    EXPECT_EQ(music->currentClip(), other);

    EXPECT_FALSE(playlists.ReplaceClips("Track9", {real}));
    EXPECT_EQ(t.log().Count("Track9"), 1);
}

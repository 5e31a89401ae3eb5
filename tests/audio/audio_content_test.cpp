// The synthesised sounds in the audio services: every sound group, music playlist and ambience
// carries its synthesised sound, each piece is made once per process, and loops made in the
// background replace their silent stand-ins in whatever is playing them.
#include <chrono>
#include <set>
#include <thread>

#include "audio_host.h"
#include "platform/camera/camera.h"
#include "content/host_audio.h"
#include "content/sound/sound.h"

using namespace audiotest;

namespace {

// The maximum is taken over the interleaved samples of all channels. An empty clip gives 0, so a
// clip that has let go of its samples reads the same as a silent one.
float PeakOf(const engine::AudioClip& clip) {
    float peak = 0;
    for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Looks in the World current at the time of the call, so a test that opens several Worlds gets the
// clip of the one it is in. An unknown name gives nullptr, which the variation test relies on to
// find the end of a numbered series.
engine::AudioClip* Clip(const std::string& name) {
    return engine::World::current().assets().Find<engine::AudioClip>(name);
}

// A loop made by the synthesiser, as opposed to its quarter-second silent stand-in.
bool IsLoop(const engine::AudioClip* clip, double seconds) {
    // The null check comes first because the rest dereferences. The length may be off by 10 ms at
    // most, and the peak test rejects a clip of the right shape that holds only silence.
    return clip && clip->channels() == 2 && clip->frequency() == content::kLoopSoundRate &&
           std::abs(clip->length() - seconds) < 0.01 && PeakOf(*clip) > 0.1f;
}

// The result of FindMusic is dereferenced unchecked, so the id must be one of the synthesised
// tracks.
double TrackSeconds(const std::string& id) { return content::sound::FindMusic(id)->seconds(); }

// The host as the game builds it, for a World whose synthesis mode is already set.
AudioMan* BuildHost() {
    // The mode has to be set before this call, because registration already acts on it: with a
    // filled cache the loops are expected to be there as soon as the host is built.
    content::RegisterAudioContent();
    engine::Prefab host("TestHost", [](engine::GameObject& root) {
        root.AddComponent<ZorlanSingletons>();
        content::AddAudioManagers(root);
    });
    engine::Instantiate(host);
    // A plain pointer into the current World's host, to be used only while that World lives.
    return ZorlanSingletons::main->audioMan.get();
}

// The counters run on for the whole process and other tests may have added to them, so only the
// difference from an earlier reading means something: 40 events before and 75 now gives 35 made in
// between.
content::AudioGenerations Made(const content::AudioGenerations& before) {
    const auto now = content::CountAudioGenerations();
    return {now.events - before.events, now.music - before.music, now.ambiences - before.ambiences};
}

// Each variation is a clip of its own, so the number of sounds to make is the sum over the events
// and not the number of events.
int EventVariations() {
    int n = 0;
    for (const auto& e : content::sound::Events()) n += e.variations;
    return n;
}

}  // namespace

// Comparing whole sets catches both directions: an event without a sound, and a sound whose name
// matches no event.
TEST(AudioContent, EveryAudioEventButNullHasASynthesisedSound) {
    std::set<std::string> events, sounds;
    for (int i = 0; i < kAudioEventCount; ++i)
        if (const auto e = static_cast<AudioEvent>(i); e != AudioEvent::Null) events.insert(std::string(ToString(e)));
    for (const auto& e : content::sound::Events()) sounds.insert(std::string(e.name));
    EXPECT_EQ(sounds, events);
}

TEST_F(AudioHost, EverySoundGroupPlaysItsSynthesisedVariations) {
    // The sounds expected in stereo. A new cue has to be added here, or the channel check below
    // will expect it to be mono.
    const std::set<std::string> cues{"UI_Button_Click",    "LevelSelect_Focus", "LevelSelect_UnFocus",
                                     "LevelSelect_Play",   "FartCloud_Success", "TrickCloud_Success",
                                     "Boss_Stinger",       "Win_Stinger",       "Victory_Stinger",
                                     "Failure_Stinger"};
    for (const auto& e : content::sound::Events()) {
        const std::string name(e.name);
        SCOPED_TRACE(name);
        float longest = 0;
        for (int v = 0; v < e.variations; ++v) {
            engine::AudioClip* clip = Clip("SFX_" + name + "_" + std::to_string(v));
            // Stops the test here, since the checks that follow dereference the clip.
            ASSERT_NE(clip, nullptr) << "variation " << v;
            EXPECT_EQ(clip->channels(), cues.contains(name) ? 2 : 1) << "cues are stereo: never panned";
            EXPECT_EQ(clip->frequency(), content::kEventSoundRate);
            EXPECT_GT(PeakOf(*clip), 0.1f) << "variation " << v;
            longest = std::max(longest, clip->length());
        }
        // Variations are numbered from 0, so the number after the last must be missing: with three
        // variations _0 to _2 exist and _3 must not.
        EXPECT_EQ(Clip("SFX_" + name + "_" + std::to_string(e.variations)), nullptr);
        ASSERT_TRUE(groups.PlaySound(name));
        // Drops what was mixed before, so that the reading holds this group's sound alone.
        audio.ClearOutput();
        // The test does not know which variation was played, so it listens for the length of the
        // longest, up to 2 s: a longest of 0.6 s is heard for 0.6 s, one of 5 s for 2 s.
        t.Seconds(std::min(longest, 2.f));
        const engine::AudioBuffer heard = audio.TakeOutput();
        EXPECT_GT(heard.Peak(0), 0.05f) << "heard through the SFX group";
        // Stopping and stepping a frame keeps the end of this sound out of the next group's
        // reading.
        groups.StopAll();
        t.Frames(1);
    }
    // "NULL" plays, and is silence.
    ASSERT_TRUE(groups.PlaySound("NULL"));
    EXPECT_LT(Level(3), 1e-5f);
}

TEST_F(AudioHost, AmbiencesAreLoopsFromTheStartAndMusicFromItsFirstFrame) {
    AmbiencePlayer& p = ambience();
    for (auto* clip : {p.forestAmbience, p.canyonAmbience, p.jungleAmbience, p.stormAmbience})
        EXPECT_TRUE(IsLoop(clip, content::sound::kAmbienceSeconds)) << (clip ? clip->name : "none");
    // Compares pointers: the playlist has to hold the very clip the ambience player has, not an
    // equal copy.
    EXPECT_EQ(playlists.FindPlaylist("WhiteNoise")->clips, std::vector<engine::AudioClip*>{p.canyonAmbience});
    EXPECT_EQ(playlists.FindPlaylist("Rain")->clips, std::vector<engine::AudioClip*>{p.stormAmbience});
    EXPECT_TRUE(playlists.FindPlaylist("None")->clips.empty());

    // A track not made yet is made before the frame that starts it is mixed.
    auto& controller = *playlists.Controller(AudioMan::kMusicController);
    for (MusicTrack* track : {&MusicTrack::Menu, &MusicTrack::Chase2}) {
        SCOPED_TRACE(track->id);
        AudioMan::PlayMusic(track);
        // A single frame is all the track gets, so a loop that came any later would fail the next
        // check.
        t.Frames(1);
        EXPECT_TRUE(IsLoop(controller.currentClip(), TrackSeconds(track->id)));
        // Long enough for the playlist's fade to finish, which the exact comparison with 1 depends
        // on.
        t.Frames(70);
        EXPECT_EQ(controller.fadeLevel(), 1);
        EXPECT_GT(Level(), 0.01f);
    }
}

// Only the music being heard stays in memory: a track faded out lets go of its samples, and is
// made again, the same, the frame it starts next.
TEST_F(AudioHost, MusicNobodyHearsIsLetGoAndMadeAgainWhenItReturns) {
    auto& controller = *playlists.Controller(AudioMan::kMusicController);
    AudioMan::PlayMusic(&MusicTrack::Track1);
    t.Frames(70);  // faded in
    engine::AudioClip* first = playlists.FindPlaylist("Track1")->clips.at(0);
    ASSERT_TRUE(IsLoop(first, TrackSeconds("Track1")));
    // A copy is needed because the clip's own samples are gone by the time the track is made
    // again.
    const std::vector<float> samples(first->data().begin(), first->data().end());

    AudioMan::PlayMusic(&MusicTrack::Track2);
    // Part of the way through the fade, when the old track can still be heard and must keep its
    // samples.
    t.Frames(30);
    EXPECT_EQ(playlists.FindPlaylist("Track1")->clips.at(0), first) << "kept while it fades out";
    EXPECT_FALSE(first->data().empty());
    // 90 frames since the change of track, by which time the fade is over.
    t.Frames(60);
    EXPECT_TRUE(first->data().empty()) << "let go once silent";
    // Remembered for the last check, which expects the same object back after the second release.
    engine::AudioClip* standIn = playlists.FindPlaylist("Track1")->clips.at(0);
    EXPECT_LT(standIn->length(), 1) << "a stand-in again";
    EXPECT_TRUE(IsLoop(controller.currentClip(), TrackSeconds("Track2"))) << "the one heard stays";

    AudioMan::PlayMusic(&MusicTrack::Track1);
    t.Frames(1);
    const engine::AudioClip* again = controller.currentClip();
    ASSERT_TRUE(IsLoop(again, TrackSeconds("Track1")));
    // The form of std::equal with four iterators compares the lengths too, so a shorter or longer
    // loop fails as well as a differing sample.
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), again->data().begin(), again->data().end()));
    t.Frames(70);
    EXPECT_EQ(controller.fadeLevel(), 1);
    EXPECT_GT(Level(), 0.01f);

    AudioMan::PlayMusic(&MusicTrack::Track2);
    t.Frames(90);
    EXPECT_EQ(playlists.FindPlaylist("Track1")->clips.at(0), standIn) << "let go again onto the same stand-in";
}

TEST_F(AudioHost, SoundsAreHeardFromTheMainCameraAndCuesAtFullLevelAnywhere) {
    auto* camera = engine::GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    // Far from the origin on purpose: if sounds were heard from the origin, the points below would
    // all be some 540 units away and the readings could not differ as expected.
    camera->transform().SetPosition({200, 10, 500});
    camera->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // looking along +x
    struct Heard {
        float left, right;
    };
    // Plays one sound alone and measures it. The old sounds are stopped and a frame is stepped
    // before the new one starts, and the output is cleared last, so each reading covers the same
    // 12 frames of a single sound.
    auto heard = [&](auto play) {
        groups.StopAll();
        t.Frames(1);
        play();
        audio.ClearOutput();
        t.Frames(12);
        const engine::AudioBuffer b = audio.TakeOutput();
        return Heard{b.Rms(0), b.Rms(1)};
    };
    // The distances from the camera are 5, 50 and 4 units. With the camera turned to look along +x
    // its right-hand side is -z, hence 496 for the point to the right.
    const engine::Vector3 ahead{205, 10, 500}, farAhead{250, 10, 500}, toTheRight{200, 10, 496};
    const Heard near = heard([&] { groups.PlaySound3DAtPoint("Rain", ahead); });
    const Heard far = heard([&] { groups.PlaySound3DAtPoint("Rain", farAhead); });
    const Heard right = heard([&] { groups.PlaySound3DAtPoint("Rain", toTheRight); });
    EXPECT_GT(near.left, 0.01f) << "full level up to 5 units from the camera";
    // Full level reaches to 5 units, so at 50 units the inverse distance leaves 5 / 50 = 0.1 of
    // it.
    EXPECT_NEAR(far.left / near.left, 0.1f, 0.02f) << "then the inverse distance";
    EXPECT_GT(right.right, 2 * right.left) << "panned from where the camera looks";

    // Cues: as loud and as centred from a menu panel at the origin as played 2-D.
    const Heard cue = heard([&] { groups.PlaySound("Win_Stinger"); });
    // The origin is about 539 units from the camera, where a sound with distance falloff would
    // keep less than a hundredth of its level.
    const Heard farCue = heard([&] { groups.PlaySound3DAtPoint("Win_Stinger", {0, 0, 0}); });
    EXPECT_GT(cue.left, 0.01f);
    EXPECT_NEAR(farCue.left / cue.left, 1, 0.1f);
    EXPECT_NEAR(farCue.right / farCue.left, 1, 0.05f);
}

// Builds on the plain test base and not on AudioHost, whose constructor registers the content at
// once, before a test could choose the synthesis mode or empty the cache.
class AudioSynthesisTest : public ::testing::Test {
protected:
    // Steps frames, letting real time pass, until every loop has replaced its stand-in.
    static bool FramesUntilNothingPending(testkit::TestWorld& t, double realSeconds = 60) {
        // The limit is in real time, since the loops are made on real threads while the World's
        // clock advances only with its frames.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (content::PendingAudioLoops() > 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Frames alone run faster than the background work, so the sleep gives it time; the
            // frame after it lets the World take in what is finished.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            t.Frames(1);
        }
        return true;
    }
};

TEST_F(AudioSynthesisTest, BackgroundLoopsReplaceSilentStandInsWhilePlaying) {
    content::ForgetSynthesisedAudio();
    const auto before = content::CountAudioGenerations();
    testkit::TestWorld t;
    auto& audio = t.world().Service<engine::AudioSystem>();
    auto& playlists = t.world().Service<engine::Playlists>();
    content::SetAudioSynthesis(content::AudioSynthesis::Background);
    AudioMan* man = BuildHost();
    // Chase3 is asked for last: it cannot be made before the first frames.
    AudioMan::PlayMusic(&MusicTrack::Chase3);
    man->ambiencePlayer->Crossfade("forest");
    AudioMan::PlayAmbience(Ambience::Rain);
    auto& music = *playlists.Controller(AudioMan::kMusicController);
    auto& ambiences = *playlists.Controller(AudioMan::kAmbienceController);
    AmbiencePlayer& p = *man->ambiencePlayer;
    auto standIn = [](const engine::AudioClip* clip) { return clip && clip->length() < 1; };
    // Covers the three ways a loop is played here: the music playlist, the ambience player's own
    // source and the ambience playlist.
    auto allStandIns = [&] {
        return standIn(music.currentClip()) && standIn(p.source1->clip) && standIn(ambiences.currentClip());
    };

    // Until a loop arrives its stand-in is silence, not a tone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int silentFrames = 0;
    while (allStandIns()) {
        audio.ClearOutput();
        t.Frames(1);
        // A loop may have arrived during the frame just stepped, and its sound would break the
        // silence check, so such a frame is not measured.
        if (!allStandIns()) break;
        ++silentFrames;
        ASSERT_LT(audio.TakeOutput().Peak(0), 1e-6f);
        ASSERT_LT(std::chrono::steady_clock::now(), end);
    }
    EXPECT_GT(silentFrames, 0) << "the first registration after Forget starts on stand-ins";
    // Lets the music playlist finish its fade, so that the level is 1 before the swap is watched.
    // If the track has already arrived, the loop below is skipped.
    t.Frames(70);
    // The track takes over at the level its playlist had reached, without fading in again.
    while (standIn(music.currentClip())) {
        ASSERT_EQ(music.fadeLevel(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        t.Frames(1);
        // Checked after the frame as well, because the swap may have happened in it and a
        // restarted fade would show here.
        EXPECT_EQ(music.fadeLevel(), 1);
        ASSERT_LT(std::chrono::steady_clock::now(), end);
    }
    ASSERT_TRUE(FramesUntilNothingPending(t));

    // Each playing stand-in was replaced where it played.
    EXPECT_TRUE(IsLoop(music.currentClip(), TrackSeconds("Chase3")));
    EXPECT_TRUE(IsLoop(p.forestAmbience, content::sound::kAmbienceSeconds));
    EXPECT_EQ(p.forestAmbience, Clip("Ambience_forest"));
    EXPECT_EQ(p.source1->clip, p.forestAmbience);
    EXPECT_EQ(p.currentTrack->clip, p.forestAmbience);
    EXPECT_TRUE(p.source1->isPlaying());
    // The replaced clip goes on at full volume, so the swap did not start the crossfade over.
    EXPECT_FLOAT_EQ(p.source1->volume, 1);
    EXPECT_EQ(ambiences.currentClip(), p.stormAmbience);
    EXPECT_TRUE(IsLoop(playlists.FindPlaylist("Track3")->clips[0], TrackSeconds("Track3")))
        << "not playing, replaced too";
    // The sound effects, made on a worker in this mode, replaced their stand-ins as well.
    const engine::AudioClip* click = Clip("SFX_UI_Button_Click_0");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->frequency(), content::kEventSoundRate);
    EXPECT_GT(PeakOf(*click), 0.01f);
    audio.ClearOutput();
    t.Frames(6);
    const engine::AudioBuffer heard = audio.TakeOutput();
    EXPECT_GT(heard.Rms(0), 0.01f);

    // Made once each: every event variation, the seven tracks, the four ambiences.
    const auto made = Made(before);
    // Equality and not a minimum: a piece made twice, say once for registration and once for
    // playing, fails as well.
    EXPECT_EQ(made.events, EventVariations());
    EXPECT_EQ(made.music, 7);
    EXPECT_EQ(made.ambiences, 4);
}

TEST_F(AudioSynthesisTest, LaterWorldsTakeEverythingFromTheCache) {
    content::ForgetSynthesisedAudio();
    const auto before = content::CountAudioGenerations();
    {
        // Each World sits in a scope of its own and is gone before the next is built, so what
        // carries over is the process-wide cache.
        testkit::TestWorld t;
        content::SetAudioSynthesis(content::AudioSynthesis::Off);
        BuildHost();
        EXPECT_EQ(content::PendingAudioLoops(), 0) << "nothing is on its way";
        EXPECT_LT(PeakOf(*Clip("Music_Menu")), 1e-6f);
        EXPECT_LT(PeakOf(*Clip("Ambience_forest")), 1e-6f);
        t.Frames(3);
    }
    // Turning synthesis off leaves out the loops only; the sound effects are still made.
    EXPECT_EQ(Made(before).events, EventVariations());
    EXPECT_EQ(Made(before).music + Made(before).ambiences, 0);
    {
        testkit::TestWorld t;
        content::SetAudioSynthesis(content::AudioSynthesis::Background);
        BuildHost();
        ASSERT_TRUE(FramesUntilNothingPending(t));
    }
    // Everything has been made by now, so these totals must stand through the three Worlds that
    // follow.
    const auto once = Made(before);
    for (auto mode : {content::AudioSynthesis::Background, content::AudioSynthesis::Deterministic,
                      content::AudioSynthesis::Off}) {
        SCOPED_TRACE(static_cast<int>(mode));
        testkit::TestWorld t;
        content::SetAudioSynthesis(mode);
        AudioMan* man = BuildHost();
        if (mode != content::AudioSynthesis::Off) {
            // Read before any frame is stepped, so the loops cannot have come from background work
            // finishing later.
            EXPECT_EQ(content::PendingAudioLoops(), 0) << "every loop is there at registration";
            EXPECT_TRUE(IsLoop(Clip("Music_Chase3"), TrackSeconds("Chase3")));
            EXPECT_TRUE(IsLoop(man->ambiencePlayer->jungleAmbience, content::sound::kAmbienceSeconds));
        }
        EXPECT_TRUE(engine::World::current().Service<engine::SoundGroups>().Has("Win_Stinger"));
    }
    const auto after = Made(before);
    EXPECT_EQ(after.events, once.events);
    EXPECT_EQ(after.music, once.music);
    EXPECT_EQ(after.ambiences, once.ambiences);
}

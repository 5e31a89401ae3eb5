// The audio manager's sound effects, mixer parameters and host wiring, heard through the loopback.
#include "audio/play_sfx_trigger.h"
#include "audio/audio_players.h"
#include "audio_host.h"
#include "platform/core/time.h"
#include "platform/physics/sphere_collider.h"

using namespace audiotest;

// Sounds are looked up by these strings, so a name that differs by one letter would find no group.
TEST(AudioEventNames, EveryValueNamesItsGroup) {
    EXPECT_EQ(ToString(AudioEvent::Bush_Rustle), "Bush_Rustle");
    EXPECT_EQ(ToString(AudioEvent::Rain), "Rain");
    EXPECT_EQ(ToString(AudioEvent::UI_Button_Click), "UI_Button_Click");
    EXPECT_EQ(ToString(AudioEvent::Failure_Stinger), "Failure_Stinger");
    // The one name here that is not spelled like its enumerator: Null becomes "NULL" in capitals.
    EXPECT_EQ(ToString(AudioEvent::Null), "NULL");
    EXPECT_EQ(static_cast<int>(AudioEvent::Null), 28);
    // One past Null, the value pinned above. A number outside the enum gives an empty name.
    EXPECT_EQ(ToString(static_cast<AudioEvent>(29)), "");
}

TEST_F(AudioHost, TheHostCarriesEveryNamedSoundAndItsWiring) {
    for (int i = 0; i < kAudioEventCount; ++i) EXPECT_TRUE(groups.Has(ToString(static_cast<AudioEvent>(i)))) << i;
    for (MusicTrack* track : MusicTrack::all()) EXPECT_NE(playlists.FindPlaylist(track->id), nullptr) << track->id;
    EXPECT_NE(playlists.FindPlaylist("WhiteNoise"), nullptr);
    EXPECT_NE(playlists.FindPlaylist("Rain"), nullptr);
    EXPECT_NE(playlists.Controller(AudioMan::kMusicController), nullptr);
    EXPECT_NE(playlists.Controller(AudioMan::kAmbienceController), nullptr);

    AmbiencePlayer& p = ambience();
    std::set<engine::AudioClip*> clips{p.forestAmbience, p.canyonAmbience, p.jungleAmbience, p.stormAmbience};
    // A set drops duplicates, so a size of 4 proves the clips distinct. One of the four could
    // still be null, which the next check rules out.
    EXPECT_EQ(clips.size(), 4u);
    EXPECT_FALSE(clips.contains(nullptr));
    EXPECT_TRUE(p.source1 && p.source2 && p.source1 != p.source2);
    EXPECT_TRUE(p.source1->loop);

    ASSERT_TRUE(man->sfxSoundGroup && man->musicSoundGroup);
    EXPECT_EQ(man->sfxSoundGroup->transform().parent(), &man->transform());
    EXPECT_EQ(man->musicSoundGroup->transform().parent(), &man->transform());
    ASSERT_TRUE(man->audioPackageRoot);
    // The root hangs under a parent until the first frame, when the manager starts and detaches
    // it; being detached must not move it out of the host's scene.
    EXPECT_NE(man->audioPackageRoot->transform().parent(), nullptr) << "until the manager starts";
    t.Frames(1);
    EXPECT_EQ(man->audioPackageRoot->transform().parent(), nullptr);
    EXPECT_EQ(man->audioPackageRoot->scene(), man->gameObject().scene()) << "kept across loads with the host";
}

// Goes through the overloads by event, by emitter, by position and by name. No frame is stepped
// between the later calls and their counts, so no sound can run out in between.
TEST_F(AudioHost, SoundEffectsPlayByNameAndStop) {
    AudioMan::Play(AudioEvent::HeroBird_Trick);
    EXPECT_EQ(groups.PlayingCount("HeroBird_Trick"), 1);
    EXPECT_GT(Level(20), 0.01f) << "the trick whoosh swells in over its first frames";

    engine::GameObject* emitter = engine::GameObject::Create("Emitter");
    AudioMan::Play(AudioEvent::RoamingBird_Squack, *emitter, 0.5f);
    AudioMan::Play(AudioEvent::Bush_Rustle, engine::Vector3{4, 0, 2});
    AudioMan::Play("Bush_Rustle", 1, 1.5f);
    EXPECT_EQ(groups.PlayingCount("RoamingBird_Squack"), 1);
    // The positioned call and the call by name land in the same group and are counted together.
    EXPECT_EQ(groups.PlayingCount("Bush_Rustle"), 2);

    AudioMan::Stop(AudioEvent::Bush_Rustle);
    // The sound was started by its event and is stopped by its name; both lead to the same group.
    AudioMan::Stop("RoamingBird_Squack");
    EXPECT_EQ(groups.PlayingCount("Bush_Rustle"), 0);
    EXPECT_EQ(groups.PlayingCount("RoamingBird_Squack"), 0);
    EXPECT_EQ(groups.PlayingCount("HeroBird_Trick"), 1);
}

TEST_F(AudioHost, TheVolumeSettingsReachTheMixer) {
    // -80 dB is a factor of 0.0001 in amplitude and 0 dB leaves the level as it is.
    man->SetSFXVolume(-80);
    AudioMan::Play(AudioEvent::Win_Stinger);
    EXPECT_LT(Level(3), 1e-5f);
    man->SetSFXVolume(0);
    AudioMan::Play(AudioEvent::Win_Stinger);
    EXPECT_GT(Level(3), 0.01f);

    man->SetMusicVolume(-12);
    // Starts at 0 so that the -12 can only have come from the mixer.
    float db = 0;
    ASSERT_TRUE(man->audioMixer->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -12);
}

TEST_F(AudioHost, SlowMotionColourBelowOneFifthTimeScale) {
    struct Case {
        float timeScale, pitch;
    };
    // The limit itself counts as slow: 0.2 gives 0 while 0.21 gives 1. The 0.5 at the end shows
    // the value returning to 1 after it has been 0.
    for (Case c : {Case{1, 1}, Case{0.21f, 1}, Case{0.2f, 0}, Case{0.05f, 0}, Case{0, 0}, Case{0.5f, 1}}) {
        engine::Time::timeScale = c.timeScale;
        // The manager passes the value on during a frame, and must do so at time scale 0 as well.
        t.Frames(1);
        // Neither of the expected values, so a value left unwritten cannot pass.
        float value = -1;
        ASSERT_TRUE(man->audioMixer->GetFloat("TimeSlowPitch", value));
        EXPECT_EQ(value, c.pitch) << "time scale " << c.timeScale;
    }
    // The time scale is static, so it is put back to normal for whatever runs next.
    engine::Time::timeScale = 1;
}

// The ambience follows the music volume (it has no slider of its own); the effects' leaves it.
TEST_F(AudioHost, TheAmbienceFollowsTheMusicVolume) {
    man->ambiencePlayer.Crossfade("forest");
    t.Seconds(1.5);  // faded in
    // The reference for the readings below. The tolerance of 30% allows for the ambience varying
    // from one stretch to another: at 0.02 it accepts 0.014 to 0.026.
    const float full = Level(30);
    ASSERT_GT(full, 0.005f) << "the forest is heard";
    // Each change is heard once the audio already mixed has played out.
    man->SetSFXVolume(-80);
    t.Frames(15);
    EXPECT_NEAR(Level(30), full, full * 0.3f) << "the effects' volume leaves the ambience";
    man->SetMusicVolume(-80);
    t.Frames(15);
    EXPECT_LT(Level(30), 1e-5f) << "music at 0 silences the ambience";
    // The effects are still at -80 here, so the ambience coming back shows once more that it does
    // not depend on them.
    man->SetMusicVolume(0);
    t.Frames(15);
    EXPECT_NEAR(Level(30), full, full * 0.3f);
}

TEST_F(AudioHost, TheRegistryReachesTheAmbienceThroughTheManager) {
    // Called with a dot on the manager's reference, not on the player itself, so that the call can
    // also be made when the reference is empty.
    man->ambiencePlayer.Crossfade("canyon");
    EXPECT_EQ(ambience().current(), "canyon");
    man->ambiencePlayer = nullptr;
    man->ambiencePlayer.Crossfade("forest");
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 1) << "a missing player is an error, not a crash";
}

namespace {

// The tests call OnTriggerEnter themselves, so the colliders only have to carry a tag and no
// physics contact is needed.
class Trigger : public AudioHost {
protected:
    engine::SphereCollider* Body(const char* tag) {
        auto* go = engine::GameObject::Create(tag);
        go->tag = tag;
        return go->AddComponent<engine::SphereCollider>();
    }
    PlaySFXTrigger* MakeTrigger(PlaySFXTrigger::ActionType action) {
        auto* trigger = t.Make<PlaySFXTrigger>("Trigger");
        trigger->soundGroupName = "Rain";
        trigger->action = action;
        return trigger;
    }
};

}  // namespace

TEST_F(Trigger, ThePlayerStartsItOnceAndItsSceneEndsIt) {
    PlaySFXTrigger* trigger = MakeTrigger(PlaySFXTrigger::ActionType::Play);
    // Any tag other than the player's must leave the trigger unfired, or the later entry would not
    // start the sound.
    trigger->OnTriggerEnter(*Body("Untagged"));
    EXPECT_EQ(groups.PlayingCount("Rain"), 0) << "only the player";
    engine::SphereCollider* player = Body("Player");
    trigger->OnTriggerEnter(*player);
    // A second entry must not start a second copy, so the count stays at 1.
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(groups.PlayingCount("Rain"), 1);
    t.Seconds(4);
    EXPECT_EQ(groups.PlayingCount("Rain"), 1) << "rain loops";

    engine::Destroy(&trigger->gameObject());
    // The frame lets the destruction take effect, and with it the trigger stops the sound it had
    // started.
    t.Frames(1);
    EXPECT_EQ(groups.PlayingCount("Rain"), 0);
}

TEST_F(Trigger, AStopTriggerStopsTheGroupAndLeavesItAloneWhenDestroyed) {
    AudioMan::Play(AudioEvent::Rain);
    PlaySFXTrigger* stop = MakeTrigger(PlaySFXTrigger::ActionType::Stop);
    stop->OnTriggerEnter(*Body("Player"));
    EXPECT_EQ(groups.PlayingCount("Rain"), 0);
    EXPECT_TRUE(stop->triggered());

    // A fresh sound that this trigger did not start. Destroying a Stop trigger must not silence
    // it, unlike the Play trigger above.
    AudioMan::Play(AudioEvent::Rain);
    engine::Destroy(&stop->gameObject());
    t.Frames(1);
    EXPECT_EQ(groups.PlayingCount("Rain"), 1);
}

TEST_F(AudioHost, ReactionsAndBlendDriveTheirSources) {
    auto* reaction = t.Make<AudioReaction>("Reaction");
    auto* source = reaction->gameObject().AddComponent<engine::AudioSource>();
    reaction->_source = source;
    reaction->_clip = ambience().forestAmbience;
    reaction->PlaySound();
    EXPECT_TRUE(source->isPlaying());

    auto* blender = t.Make<AudioCrossfadeBlender>("Blender");
    blender->source1 = blender->gameObject().AddComponent<engine::AudioSource>();
    blender->source2 = blender->gameObject().AddComponent<engine::AudioSource>();
    struct Case {
        float blend, v1, v2;
    };
    // The blend is limited to 0 to 1 and shared out as 1 - blend and blend: 0.25 gives 0.75 and
    // 0.25, 1.5 counts as 1 and gives 0 and 1, -1 counts as 0 and gives 1 and 0.
    for (Case c : {Case{0.25f, 0.75f, 0.25f}, Case{1.5f, 0, 1}, Case{-1, 1, 0}}) {
        blender->blend = c.blend;
        t.Frames(1);
        EXPECT_FLOAT_EQ(blender->source1->volume, c.v1) << c.blend;
        EXPECT_FLOAT_EQ(blender->source2->volume, c.v2) << c.blend;
    }

    auto* method = t.Make<PlayAudioMethod>("Method");
    method->_audioEvent = AudioEvent::HeroBird_Swoosh;
    method->PlaySound();
    // This event needs a chase player to follow. Without one the call logs the reason and starts
    // nothing.
    EXPECT_TRUE(t.log().Contains("no chase player to follow"));
    EXPECT_EQ(groups.PlayingCount("HeroBird_Swoosh"), 0);
}

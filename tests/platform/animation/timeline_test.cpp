/*
 * Plays short timelines in fixed steps and checks what reaches the bound callbacks, game objects
 * and signal listeners. An asset holds named tracks; the player is given bindings under those
 * names, and on Play and on later advances it moves its time, writes the values for that time and
 * raises the signal keys it passed. Bindings and listeners therefore go in before playback starts.
 * In the quarter-second tests times can be compared exactly, since 0.25 has no rounding error in
 * binary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/timeline_player.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {
// Four seconds: a fade from 0 to 10 over 2 s, a stepped value, a logo shown from 1 to 3 s and
// three cues.
TimelineAsset* Cutscene() {
    auto* t = World::current().assets().Create<TimelineAsset>("Intro");
    t->AddFloatTrack("fade").Key(0, 0).Key(2, 10);
    // The latest keys, here and in the cues, lie at 4 s, which is what makes duration() 4.
    t->AddFloatTrack("step").Key(0, 1, KeyInterpolation::Step).Key(1, 5, KeyInterpolation::Step).Key(4, 9);
    t->AddActivationTrack("logo").Clip(1, 3);
    t->AddSignalTrack("cues").Key(0, "start").Key(1.5, "music").Key(4, "end");
    return t;
}

struct Bound {
    TimelinePlayer* player;
    GameObject* logo;
    // -1 is a value neither track produces, so a change shows that the binding was written.
    float fade = -1, step = -1;
    std::vector<std::string> signals;
    int stops = 0;

    explicit Bound(DirectorWrapMode wrap = DirectorWrapMode::Hold) {
        auto* go = GameObject::Create("director");
        {
            World::BuildScope scope;  // set it up before it wakes, as a scene would
            player = go->AddComponent<TimelinePlayer>(Cutscene());
            player->playOnAwake = false;
            player->extrapolationMode = wrap;
        }
        logo = GameObject::Create("logo");
        // The callbacks capture this, so a Bound must not be copied or moved, and must outlive the
        // frames that drive it.
        player->BindFloat("fade", [this](float v) { fade = v; });
        player->BindFloat("step", [this](float v) { step = v; });
        player->BindActivation("logo", logo);
        player->signalEmitted.Subscribe([this](const std::string& s) { signals.push_back(s); });
        player->stopped.Subscribe([this] { ++stops; });
    }
};
}  // namespace

TEST(TimelinePlayer, PlaysPausesAndStopsDrivingAFloatTrack) {
    testkit::TestWorld t(0.25);
    Bound b;
    EXPECT_EQ(b.player->duration(), 4);
    EXPECT_EQ(b.player->state(), PlayState::Paused);
    // Play writes the values for time 0 right away: fade leaves -1 and the logo is hidden before a
    // frame runs.
    b.player->Play();
    EXPECT_EQ(b.player->state(), PlayState::Playing);
    EXPECT_EQ(b.fade, 0);
    EXPECT_FALSE(b.logo->activeSelf());
    t.Frames(2);
    EXPECT_DOUBLE_EQ(b.player->time(), 0.5);
    EXPECT_FLOAT_EQ(b.fade, 2.5f);
    EXPECT_EQ(b.step, 1);
    // At 1 s fade is 10 * 1 / 2 = 5, and both the step key and the logo's clip start count from
    // this exact time.
    t.Frames(2);
    EXPECT_FLOAT_EQ(b.fade, 5);
    EXPECT_EQ(b.step, 5) << "a step key holds until the next";
    EXPECT_TRUE(b.logo->activeSelf());

    b.player->Pause();
    t.Frames(4);
    EXPECT_DOUBLE_EQ(b.player->time(), 1);
    b.player->Resume();
    t.Frames(2);
    EXPECT_DOUBLE_EQ(b.player->time(), 1.5);

    b.player->Stop();
    EXPECT_EQ(b.player->state(), PlayState::Paused);
    EXPECT_EQ(b.player->time(), 0);
    EXPECT_EQ(b.stops, 1);
    t.Frames(2);
    EXPECT_EQ(b.player->time(), 0);
    b.player->Stop();
    EXPECT_EQ(b.stops, 1) << "stopping a stopped timeline does nothing";
}

TEST(TimelinePlayer, WrapModesAtTheEnd) {
    {
        testkit::TestWorld t(0.25);
        Bound b(DirectorWrapMode::Hold);
        b.player->Play();
        // 20 frames are 5 s, one past the end. Time is clamped to 4, and the frames spent there do
        // not raise the end cue again.
        t.Frames(20);
        EXPECT_EQ(b.player->time(), b.player->duration()) << "holds at the end, where a cutscene checks for it";
        EXPECT_EQ(b.player->state(), PlayState::Playing);
        EXPECT_FLOAT_EQ(b.fade, 10);
        EXPECT_EQ(b.step, 9);
        EXPECT_EQ(b.signals, (std::vector<std::string>{"start", "music", "end"}));
        EXPECT_EQ(b.stops, 0);
    }
    {
        testkit::TestWorld t(0.25);
        Bound b(DirectorWrapMode::None);
        b.player->Play();
        t.Frames(20);
        EXPECT_EQ(b.player->time(), 0);
        EXPECT_EQ(b.player->state(), PlayState::Paused);
        EXPECT_EQ(b.stops, 1);
        EXPECT_EQ(b.signals.back(), "end") << "the last key is still reached";
    }
    {
        testkit::TestWorld t(0.25);
        Bound b(DirectorWrapMode::Loop);
        b.player->Play();
        t.Frames(22);  // 5.5 s: once round and 1.5 s into the second pass
        EXPECT_DOUBLE_EQ(b.player->time(), 1.5);
        // Wrapping raises the end cue of the first pass before the start cue of the second, and a
        // cue exactly at the current time is included.
        EXPECT_EQ(b.signals, (std::vector<std::string>{"start", "music", "end", "start", "music"}));
    }
}

TEST(TimelinePlayer, SignalsFireOnceInOrderEvenOnLongSteps) {
    testkit::TestWorld t(0.1);
    Bound b;
    b.player->Play();
    EXPECT_EQ(b.signals, std::vector<std::string>{"start"}) << "a key at the start fires on Play";
    b.player->Advance(3.9);  // over "music" in one step
    EXPECT_EQ(b.signals, (std::vector<std::string>{"start", "music"}));
    t.Frames(5);
    EXPECT_EQ(b.signals, (std::vector<std::string>{"start", "music", "end"}));
    b.player->SetTime(1);  // a jump raises nothing
    t.Frames(1);
    EXPECT_EQ(b.signals.size(), 3u);
}

TEST(TimelinePlayer, ActivationTracksAndPostPlayback) {
    testkit::TestWorld t(0.25);
    auto* asset = World::current().assets().Create<TimelineAsset>("Show");
    asset->AddActivationTrack("a").Clip(0, 1).postPlayback = PostPlaybackState::Revert;
    asset->AddActivationTrack("b").Clip(0, 1).postPlayback = PostPlaybackState::Inactive;
    // Longer than the clips, which end at 1 s, so the timeline is still playing at 1.5 s with both
    // objects out of their clips.
    asset->fixedDuration = 2;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // Starts inactive, so that Revert on Stop has a state different from the one the clip sets.
    a->SetActive(false);
    auto* go = GameObject::Create("director");
    TimelinePlayer* player;
    {
        // playOnAwake is left on, so playback starts when this scope closes; binding inside it
        // makes the first evaluation reach a and b.
        World::BuildScope scope;
        player = go->AddComponent<TimelinePlayer>(asset);  // plays on awake
        player->BindActivation("a", a);
        player->BindActivation("b", b);
    }
    EXPECT_EQ(player->state(), PlayState::Playing);
    EXPECT_TRUE(a->activeSelf());
    t.Frames(6);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    player->SetTime(0.5);
    t.Frames(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    player->Stop();
    EXPECT_FALSE(a->activeSelf()) << "reverted to how it was before playing";
    EXPECT_FALSE(b->activeSelf());

    Destroy(b);
    t.Frames(1);
    player->Play();
    t.Frames(6);  // a destroyed binding is skipped
    EXPECT_EQ(player->time(), 1.5);
}

TEST(TimelinePlayer, ClocksAndManualMode) {
    testkit::TestWorld t(0.25);
    Bound b;
    b.player->Play();
    Time::timeScale = 0;
    t.Frames(2);
    EXPECT_EQ(b.player->time(), 0);
    b.player->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    t.Frames(4);
    EXPECT_EQ(b.player->time(), 1);
    b.player->timeUpdateMode = DirectorUpdateMode::Manual;
    t.Frames(2);
    EXPECT_EQ(b.player->time(), 1);
    b.player->SetTime(2);
    // In Manual mode frames leave the time alone, so the caller sets it and asks for the
    // evaluation itself.
    b.player->Evaluate();
    EXPECT_FLOAT_EQ(b.fade, 10);
}

TEST(TimelinePlayer, AFailingSignalListenerIsLoggedAndPlaybackGoesOn) {
    testkit::TestWorld t(0.25);
    Bound b;
    Ref<GameObject> gone;
    // Subscribed after Bound's own listener; the throw at 1.5 s must stop neither the values
    // written nor later cues.
    b.player->signalEmitted.Subscribe([&](const std::string& s) {
        if (s == "music") gone->SetActive(true);  // an empty Ref: throws
    });
    b.player->Play();
    t.Frames(8);
    EXPECT_TRUE(t.log().Contains("TimelinePlayer on 'director', signal 'music'"));
    EXPECT_DOUBLE_EQ(b.player->time(), 2);
    EXPECT_FLOAT_EQ(b.fade, 10);
    t.Frames(8);
    EXPECT_EQ(b.signals, (std::vector<std::string>{"start", "music", "end"}));
}

TEST(TimelinePlayer, PlayWithoutAnAssetWarns) {
    testkit::TestWorld t;
    auto* player = GameObject::Create("d")->AddComponent<TimelinePlayer>();
    // Without an asset Play leaves the state Paused, and the frame below has nothing to advance.
    player->Play();
    EXPECT_EQ(player->state(), PlayState::Paused);
    EXPECT_TRUE(t.log().Contains("Play without a timeline asset"));
    t.Frames(1);
}

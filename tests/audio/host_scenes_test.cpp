// The real host template: scene changes switch the music and ambience through the audio manager.
#include <gtest/gtest.h>

#include "audio/audio_man.h"
#include "framework/zorlan_singletons.h"
#include "haptics/haptic_man.h"
#include "platform/audio/playlists.h"
#include "platform/core/scene_manager.h"
#include "support/game_world.h"

// Walks through three scenes in one world, so each step starts from the track and ambience the
// scene before it left playing.
TEST(HostScenes, SceneChangesSwitchMusicOnlyWhenTheTrackChanges) {
    testkit::GameWorld g;
    ASSERT_TRUE(g.Start("___TITLE"));
    g.Frames(2);
    auto& registry = *ZorlanSingletons::main.get();
    ASSERT_TRUE(registry.audioMan);
    ASSERT_TRUE(registry.haptic);
    EXPECT_EQ(g.log().Count("Changing Track: Menu"), 1);
    EXPECT_EQ(AudioMan::currentTrack(), &MusicTrack::Menu);
    auto& playlists = g.world().Service<engine::Playlists>();
    EXPECT_EQ(playlists.CurrentPlaylist(AudioMan::kMusicController), "Menu");

    engine::SceneManager::LoadScene("__LEVELSELECT");  // also "Menu", in the forest
    g.Frames(2);
    // The shorter text matches a change to any track, so a total still at one means the level
    // select scene logged no change, while its ambience did switch.
    EXPECT_EQ(g.log().Count("Changing Track"), 1);
    EXPECT_TRUE(g.log().Contains("crossfade forest"));
    EXPECT_EQ(registry.audioMan->ambiencePlayer->current(), "forest");

    engine::SceneManager::LoadScene("Forest_1");
    g.Frames(2);
    EXPECT_TRUE(g.log().Contains("Changing Track: Track1"));
    // The controller is read as well as the log, to show that the playlist really followed the
    // message.
    EXPECT_EQ(playlists.CurrentPlaylist(AudioMan::kMusicController), "Track1");
}

// The chase's wind and contrail layers follow the live chase player and fall silent at the win.
#include <gtest/gtest.h>

#include "audio/chase_ambient_sounds.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "platform/audio/audio_source.h"
#include "support/test_world.h"

namespace {

class ChaseLayers : public ::testing::Test {
protected:
    testkit::TestWorld t;
    engine::AudioSource* windSource = nullptr;
    engine::AudioSource* contrailSource = nullptr;
    ChaserPlayer* player = nullptr;

    // Both sources start at volume zero so that the first eased step has a known origin. The
    // player is left to MakePlayer, which lets a test begin without one.
    ChaseLayers() {
        auto* wind = engine::GameObject::Create("Wind");
        windSource = wind->AddComponent<engine::AudioSource>();
        windSource->volume = 0;
        wind->AddComponent<WindAmbientSound>()->speedPitchAdd = 0.5f;
        auto* contrail = engine::GameObject::Create("Contrail");
        contrailSource = contrail->AddComponent<engine::AudioSource>();
        contrailSource->volume = 0;
        contrail->AddComponent<ContrailAmbienceSound>()->maxPitch = 1.2f;
    }
    void MakePlayer() { player = engine::GameObject::Create("Player")->AddComponent<ChaserPlayer>(); }
};

}  // namespace

TEST_F(ChaseLayers, EaseTowardsTheDraftingAndBoostingLevels) {
    MakePlayer();
    struct Case {
        bool drafting;
        float fuel;
        float wind, windPitch, contrail, contrailPitch;
    };
    // The levels add up. Wind is 0.05, plus 0.05 while drafting, plus 0.5 with fuel in the tank,
    // so both give 0.6. Contrail is 0.2 for drafting plus 0.05 for fuel. Fuel raises the wind
    // pitch by speedPitchAdd, and drafting takes the contrail pitch to maxPitch.
    for (Case c : {Case{false, 0, 0.05f, 1, 0, 1}, Case{true, 0, 0.1f, 1, 0.2f, 1.2f},
                   Case{true, 2, 0.6f, 1.5f, 0.25f, 1.2f}, Case{false, 2, 0.55f, 1.5f, 0.05f, 1}}) {
        SCOPED_TRACE(testing::Message() << "drafting " << c.drafting << " fuel " << c.fuel);
        // At 60 frames a second each step closes one thirtieth of the gap. After 300 steps about
        // 0.00004 of it is left, well inside the tolerance, even though a case starts from the
        // levels of the one before.
        for (int i = 0; i < 300; ++i) {
            // The player's own contrail detection rewrites these as it flies: hold them.
            player->isDrafting = c.drafting;
            player->speedBoostBurnTank = c.fuel;
            t.Frames(1);
        }
        EXPECT_NEAR(windSource->volume, c.wind, 1e-3f);
        EXPECT_NEAR(windSource->pitch, c.windPitch, 1e-3f);
        EXPECT_NEAR(contrailSource->volume, c.contrail, 1e-3f);
        EXPECT_NEAR(contrailSource->pitch, c.contrailPitch, 1e-3f);
    }
}

// One step from zero gives about 0.0017, so a layer that jumped straight to 0.05 would fail.
TEST_F(ChaseLayers, TheEaseIsFrameRateSmoothing) {
    MakePlayer();
    t.Frames(1);
    // Lerp(0, 0.05, dt × 2) on the first frame.
    EXPECT_NEAR(windSource->volume, 0.05f * (2.f / 60.f), 1e-5f);
}

TEST_F(ChaseLayers, SilentWithoutAFlyingPlayerAndOnceTheChaseIsWon) {
    // The layers start audible, so silence has to be reached by easing down.
    windSource->volume = contrailSource->volume = 0.3f;
    t.Seconds(5);
    EXPECT_LT(windSource->volume, 1e-3f) << "no player";

    MakePlayer();
    for (int i = 0; i < 300; ++i) {
        player->isDrafting = true;  // held against the player's own contrail detection
        t.Frames(1);
    }
    // Drafting settles the wind at 0.1, so this proves there was sound to lose before the player
    // is disabled.
    ASSERT_GT(windSource->volume, 0.09f);
    player->SetEnabled(false);  // held by the level's introduction
    t.Seconds(5);
    EXPECT_LT(windSource->volume, 1e-3f);
    EXPECT_LT(contrailSource->volume, 1e-3f);

    player->SetEnabled(true);
    auto* chaseObject = engine::GameObject::Create("Chase");
    chaseObject->SetActive(false);  // only its flag is needed here
    auto* chase = chaseObject->AddComponent<ChaseSequence>();
    // Set by hand, as the sequence sits on an inactive object.
    ChaseSequence::main = chase;
    // The wind rises again with an unfinished chase present, so the silence that follows comes
    // from the win flag and not from the chase existing.
    for (int i = 0; i < 300; ++i) {
        player->isDrafting = true;
        t.Frames(1);
    }
    ASSERT_GT(windSource->volume, 0.09f);
    chase->winned = true;
    t.Seconds(5);
    EXPECT_LT(windSource->volume, 1e-3f);
    EXPECT_LT(contrailSource->volume, 1e-3f);
}

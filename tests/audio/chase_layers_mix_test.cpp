// The chase's contrail layer as it comes out of the mixer: TestCourse flown on its swipe script,
// once drafting as the script does, once with drafting made impossible, and once drafting with
// the effects group muted. Only the first carries the layer's hiss in its band.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/script_wiring.h"
#include "chase/chaser_player.h"
#include "content/sound/chase_layers.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/game_world.h"
#include "support/scenario_script.h"

namespace {

enum class Run { Drafting, NeverDrafting, DraftingWithEffectsMuted };

// Root-mean-square level of the left channel inside the contrail layer's band.
float BandLevel(const engine::AudioBuffer& heard) {
    const float rate = static_cast<float>(heard.sampleRate);
    auto coefficient = [rate](float hz) { return 1 - std::exp(-2 * 3.14159265f * hz / rate); };
    const float hi = coefficient(content::sound::kContrailBandLow), lo = coefficient(content::sound::kContrailBandHigh);
    float h1 = 0, h2 = 0, l1 = 0, l2 = 0;
    double sum = 0;
    for (int64_t f = 0; f < heard.frames(); ++f) {
        const float x = heard.At(f, 0);
        h1 += hi * (x - h1);
        const float a = x - h1;
        h2 += hi * (a - h2);
        const float b = a - h2;  // high-passed twice
        l1 += lo * (b - l1);
        l2 += lo * (l1 - l2);  // then low-passed twice
        sum += double(l2) * l2;
    }
    return heard.frames() > 0 ? static_cast<float>(std::sqrt(sum / double(heard.frames()))) : 0.f;
}

// The band level over the stretch of the first contrails, from 2 to 5 s after the start.
float Stretch(Run run, int& draftingFrames) {
    testkit::GameWorld game;
    testkit::UseScript(game, std::string(FLOCKCHASE_SCENARIO_DIR) + "/test_course_swipes.txt");
    EXPECT_TRUE(game.Start("TestCourse"));
    auto& audio = game.world().Service<engine::AudioSystem>();
    auto* mixer = engine::World::current().assets().Find<engine::AudioMixer>("ZorlanMixer");
    engine::AudioBuffer heard;
    draftingFrames = 0;
    while (engine::Time::unscaledTimeAsDouble < 5) {
        if (ChaserPlayer* player = ChaserPlayer::main.get().get(); player && run == Run::NeverDrafting)
            player->assistAquireRadius = player->assistStayRadius = 0;
        // Held down: the settings put the saved volumes back when a level starts.
        if (run == Run::DraftingWithEffectsMuted) mixer->SetFloat("SFXVolume", -80);
        if (engine::Time::unscaledTimeAsDouble < 2) audio.ClearOutput();
        game.Frames(1);
        if (ChaserPlayer* player = ChaserPlayer::main.get().get(); player && engine::Time::unscaledTimeAsDouble >= 2)
            draftingFrames += player->isDrafting;
    }
    return BandLevel(audio.TakeOutput());
}

}  // namespace

TEST(ChaseLayersMix, DraftingIsHeardInTheContrailBandThroughTheEffectsGroup) {
    int drafting = 0, never = 0, muted = 0;
    const float withDraft = Stretch(Run::Drafting, drafting);
    const float without = Stretch(Run::NeverDrafting, never);
    const float mutedDraft = Stretch(Run::DraftingWithEffectsMuted, muted);
    ASSERT_GT(drafting, 60) << "the script should draft for a good second of the stretch";
    ASSERT_EQ(never, 0);
    EXPECT_GT(withDraft, without * 2) << "drafting " << withDraft << ", never drafting " << without;
    EXPECT_LT(mutedDraft, withDraft / 4) << "the layer plays through the effects group";
}

/*
 * Checks that the settings panel carries its values to the places that use them: the audio mixer,
 * the haptics switch, the engine's display settings and two separate files. Sound and haptic
 * changes take effect at once but reach the save file only through the Back button, while display
 * changes are written to settings.json without it. The tests therefore compare three views of a
 * setting: the running engine, the save held in memory by SaveMan, and what is read back from
 * disk. A test that needs stored settings has to write the file before the world starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "audio/audio_man.h"
#include "haptics/haptic_man.h"
#include "levels/save_data.h"
#include "levels/save_man.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/display_settings.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/settings_file.h"
#include "platform/ui/text.h"
#include "ui/menu_testing.h"
#include "ui/settings_menu_panel.h"

using menu_test::Click;
using menu_test::Host;

namespace {

float Mixer(const char* parameter) {
    // Far outside the -80 to 0 dB the tests expect, so a value that was never filled in cannot
    // pass for a match.
    float value = 1234;
    EXPECT_TRUE(Host().audioMan->audioMixer->GetFloat(parameter, value)) << parameter;
    return value;
}

// Parses the file itself instead of asking SaveMan, whose copy in memory may be ahead of the disk.
// A missing or unreadable file fails the test but still returns a data object, because gtest's
// ASSERT macros cannot be used in a function that returns a value.
ZorlanSaveData ReadSaveFile(const testkit::GameWorld& g) {
    ZorlanSaveData data;
    auto text = engine::Files::ReadAll(g.dataDir() / SaveMan::dataFilename);
    EXPECT_TRUE(text.has_value()) << "no save file";
    std::string error;
    std::vector<std::string> warnings;
    if (text) {
        EXPECT_TRUE(ZorlanSaveData::FromJson(*text, data, error, warnings)) << error;
    }
    return data;
}

}  // namespace

TEST(SettingsPanel, SliderValuesBecomeMixerDecibels) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    SettingsMenuPanel& settings = *Host().settings;
    // Up to and including 0.1 the slider is silent at -80 dB; above that the level is 7 *
    // ln(value). So 0.5 gives about -4.85 dB, 1 gives 0, and the step from 0.1 to 0.11 jumps from
    // -80 to about -15.5.
    const struct {
        float value, decibels;
    } cases[] = {
        {0.f, -80.f}, {0.05f, -80.f}, {0.1f, -80.f}, {0.11f, 7 * std::log(0.11f)}, {0.5f, 7 * std::log(0.5f)}, {1.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        settings.musicSlider->SetValue(c.value);
        settings.sfxSlider->SetValue(c.value);
        EXPECT_FLOAT_EQ(Mixer("MusicVolume"), c.decibels);
        EXPECT_FLOAT_EQ(Mixer("SFXVolume"), c.decibels);
        // The save keeps the slider position, not the decibels, and follows without a frame in
        // between.
        EXPECT_FLOAT_EQ(SaveMan::CurrentSave().musicVolume, c.value);
        EXPECT_FLOAT_EQ(SaveMan::CurrentSave().sfxVolume, c.value);
    }
    EXPECT_NEAR(7 * std::log(0.11f), -15.5f, 0.1f) << "just above the silent range";
}

TEST(SettingsPanel, TheSavedSettingsReachTheMixerAndTheHapticsAtStart) {
    // The second case puts music in the silent range and effects above it, so swapped channels
    // would show; haptics at 0 must come out as switched off.
    const struct {
        float music, sfx, haptics;
        bool hapticsOn;
    } cases[] = {{1, 1, 1, true}, {0.05f, 0.5f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        testkit::GameWorld g;
        ZorlanSaveData saved;
        saved.musicVolume = c.music;
        saved.sfxVolume = c.sfx;
        saved.haptics = c.haptics;
        // Must come before the start, which is when the save is read. The stream is a temporary,
        // so the file is flushed and closed at the end of this statement.
        std::ofstream(g.dataDir() / SaveMan::dataFilename) << saved.ToJson();
        menu_test::StartSettled(g, "___TITLE");

        SettingsMenuPanel& settings = *Host().settings;
        EXPECT_FLOAT_EQ(settings.musicSlider->value(), c.music);
        EXPECT_FLOAT_EQ(settings.sfxSlider->value(), c.sfx);
        EXPECT_FLOAT_EQ(settings.hapticSlider->value(), c.haptics);
        EXPECT_FLOAT_EQ(Mixer("MusicVolume"), SettingsMenuPanel::VolumeToDecibels(c.music));
        EXPECT_FLOAT_EQ(Mixer("SFXVolume"), SettingsMenuPanel::VolumeToDecibels(c.sfx));
        EXPECT_EQ(HapticMan::hapticsEnabled, c.hapticsOn);
        EXPECT_FALSE(settings.showing);
        EXPECT_FALSE(settings.veltraButton->gameObject().activeSelf());
        EXPECT_FALSE(settings.storeButton->gameObject().activeSelf());
    }
}

TEST(SettingsPanel, ChangesStayInMemoryUntilTheBackButtonWritesThem) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    ASSERT_TRUE(Click("TitleSettingsButton"));
    g.Seconds(0.3);
    // Each Down click takes off 0.1: two bring the music from 1 to 0.8, one brings the effects to
    // 0.9. Repeated float steps are not exact, hence the tolerance below.
    ASSERT_TRUE(Click("MusicDownButton"));
    ASSERT_TRUE(Click("MusicDownButton"));
    ASSERT_TRUE(Click("SfxDownButton"));
    ASSERT_TRUE(Click("HapticToggleButton"));
    EXPECT_FALSE(HapticMan::hapticsEnabled);
    EXPECT_EQ(SaveMan::CurrentSave().haptics, 0.f);
    EXPECT_FALSE(std::filesystem::exists(g.dataDir() / SaveMan::dataFilename)) << "nothing written yet";

    ASSERT_TRUE(Click("SettingsBackButton"));
    const ZorlanSaveData written = ReadSaveFile(g);
    EXPECT_NEAR(written.musicVolume, 0.8f, 1e-5f);
    EXPECT_NEAR(written.sfxVolume, 0.9f, 1e-5f);
    EXPECT_EQ(written.haptics, 0.f);

    // Switching haptics back on works without pressing Back, so the effect does not depend on the
    // write.
    ASSERT_TRUE(Click("TitleSettingsButton"));
    ASSERT_TRUE(Click("HapticToggleButton"));
    EXPECT_TRUE(HapticMan::hapticsEnabled);
    EXPECT_EQ(SaveMan::CurrentSave().haptics, 1.f);
}

// The display page changes the run at once and writes settings.json; the save file stays as it was.
TEST(SettingsPanel, TheDisplayPageAppliesEachChangeAndRemembersIt) {
    testkit::GameWorld g;
    menu_test::StartSettled(g, "___TITLE");
    ASSERT_TRUE(Click("TitleSettingsButton"));
    g.Seconds(0.5);
    EXPECT_FALSE(Click("DisplayVSyncButton")) << "the display page is hidden behind the sound page";
    ASSERT_TRUE(Click("SettingsDisplayTab"));
    g.Frames(1);
    // Kept as an optional: if there is no save file yet, the later comparison also demands that
    // none has appeared.
    const auto saveBefore = engine::Files::ReadAll(g.dataDir() / SaveMan::dataFilename);

    ASSERT_TRUE(Click("DisplayFrameCapUpButton"));   // 60 -> 120
    ASSERT_TRUE(Click("DisplayVSyncButton"));        // on -> off
    ASSERT_TRUE(Click("DisplayRenderScaleDownButton"));  // 100 -> 90
    ASSERT_TRUE(Click("DisplayFullScreenButton"));
    g.Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate, 120);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
    EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale, 0.9f);
    EXPECT_TRUE(engine::Screen::hasFullScreenRequest() && engine::Screen::requestedFullScreenMode())
        << "the window is asked to go full screen";
    EXPECT_EQ(engine::GameObject::Find("DisplayFrameCapValue")->GetComponent<engine::Text>()->text, "120 fps");
    EXPECT_EQ(engine::GameObject::Find("DisplayFullScreenValue")->GetComponent<engine::Text>()->text, "On");

    // Loaded through a fresh object, so the values come from disk. The file holds the render scale
    // in percent, 90, where the engine holds 0.9.
    engine::SettingsFile written(g.dataDir() / "settings.json");
    ASSERT_TRUE(written.Load());
    const auto d = engine::DisplaySettings::Read(written);
    EXPECT_EQ(d.frameCap, 120);
    EXPECT_FALSE(d.vsync);
    EXPECT_EQ(d.renderScale, 90);
    EXPECT_TRUE(d.fullscreen);
    EXPECT_EQ(engine::Files::ReadAll(g.dataDir() / SaveMan::dataFilename), saveBefore) << "the save file is untouched";

    // The cap wraps through "no limit" back to the lowest; the render scale stops at 50 %.
    ASSERT_TRUE(Click("DisplayFrameCapUpButton"));
    EXPECT_EQ(engine::Application::targetFrameRate, -1);
    ASSERT_TRUE(Click("DisplayFrameCapUpButton"));
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    // Starting at 90, four clicks reach 50; the other four still count as clicks but must not go
    // lower.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Click("DisplayRenderScaleDownButton"));
    EXPECT_FLOAT_EQ(engine::QualitySettings::renderScale, 0.5f);
}

// The game's own panels, brought up by a headless run and then drawn in a window: the level
// complete panel after the pilot wins Forest_1, and the boss banner with the fart-zone vignette
// over a running chase. The pictures are kept under <build>/render-output/ for people; the checks
// are what a player would notice.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_pilot.h"
#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "framework/zorlan_singletons.h"
#include "input/veltra_service_status_menu.h"
#include "levels/loading_screen.h"
#include "levels/bird_data.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/gl/gl_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_clicks.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/game_world.h"

namespace {

using engine::Color;

constexpr int W = 540, H = 1140;

struct MenuPictures : ::testing::Test {
    // The window is declared first so it goes last: the World's renderer frees GL objects.
    std::unique_ptr<engine::Window> window;
    std::optional<testkit::GameWorld> game;
    engine::PixelImage image;

    void SetUp() override {
        std::string why;
        window = testkit::OpenTestWindow(W, H, &why);
        if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
        game.emplace();
    }
    void TearDown() override { game.reset(); }

    // Draws from now on (the run so far was headless), lets `seconds` pass and keeps the picture.
    void Picture(const std::string& name, double seconds) {
        engine::GlRenderer& renderer = engine::GlRenderer::Get();
        game->Seconds(seconds);
        ASSERT_TRUE(renderer.ok()) << renderer.error();
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + ".png", image);
        window->Present();
    }
    Color At(int x, int y) const {
        return {image.at(x, y, 0) / 255.f, image.at(x, y, 1) / 255.f, image.at(x, y, 2) / 255.f, 1};
    }
    int CountNear(Color c, const engine::Rect& r, float tol) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const Color p = At(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
            }
        return n;
    }
    static engine::RectTransform* RectNamed(const std::string& name) {
        for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>())
            if (rt->gameObject().name == name && rt->gameObject().activeInHierarchy()) return rt;
        return nullptr;
    }
};

TEST_F(MenuPictures, LevelCompleteShowsTheLevelsBirdsCentredInTheirColours) {
    auto pilot = std::make_shared<app::AutoplayPilot>();
    game->world().SetInputSource(pilot);
    ASSERT_TRUE(game->Start("Forest_1"));
    ASSERT_TRUE(game->RunUntil([&] { return pilot->TakeResult().has_value(); }, 300)) << "the pilot never won";
    // The player looks at the panel instead of pressing on.
    game->world().SetInputSource(std::make_shared<engine::MemoryInputSource>());
    Picture("level_complete", 2.5);

    const ZorlanLevel* level = ZorlanLevels::GetLevel("Forest_1");
    ASSERT_NE(level, nullptr);
    float left = W, right = 0;
    int shown = 0;
    for (size_t i = 0; i < level->birds.size(); ++i) {
        auto* icon = RectNamed("LevelComplete_BirdIcon" + std::to_string(i));
        ASSERT_NE(icon, nullptr) << "bird " << i << " has its icon";
        const engine::Rect r = icon->screenRect();
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
        ++shown;
        EXPECT_GT(CountNear(level->birds[i]->bodyColor, r, 0.12f), int(r.width * r.height / 25))
            << level->birds[i]->name << " shows its body colour";
        EXPECT_LT(CountNear(Color::white, r, 0.06f), int(r.width * r.height / 4)) << "a bird, not a white box";
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(RectNamed("LevelComplete_BirdIcon3"), nullptr) << "only the level's birds are shown";
    EXPECT_NEAR((left + right) / 2, engine::Screen::width() / 2.f, 2) << "the row is centred on the card";
    for (const char* button : {"LevelComplete_ReplayButton", "LevelComplete_NextLevelButton"})
        EXPECT_NE(RectNamed(button), nullptr) << button;
}

TEST_F(MenuPictures, BossBannerAndFartZoneVignetteOverTheChase) {
    ASSERT_TRUE(game->Start("Forest_1"));
    game->Seconds(3);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    game->Seconds(2);
    ZorlanSingletons* hub = ZorlanSingletons::main.get().get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->bossBirdUI && hub->fartZoneUI);
    hub->bossBirdUI->Show("Thunderbird");
    hub->fartZoneUI->Show();
    Picture("boss_and_fart_zone", 1.5);

    // The banner's name is drawn in its panel, in the panel's gold.
    auto* banner = RectNamed("BossBirdPanel");
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(CountNear({0.95f, 0.75f, 0.25f, 1}, banner->screenRect(), 0.12f), 200) << "the boss's name shows";
    // The vignette tints the screen's edges green, darkest at the very edge.
    const Color edge = At(3, H / 2), inner = At(45, H / 2);
    EXPECT_GT(edge.g - edge.r, inner.g - inner.r - 0.02f);
    EXPECT_GT(edge.g, edge.b) << "green at the edge";
}

// Over the title: the loading screen, then the sensor status overlay's out-of-date notice.
TEST_F(MenuPictures, LoadingScreenAndSensorNoticeCoverTheScreen) {
    ASSERT_TRUE(game->Start("___TITLE"));
    game->Seconds(3);
    ZorlanSingletons* hub = ZorlanSingletons::main.get().get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->loadingScreen && hub->veltraServiceStatusMenu);
    hub->loadingScreen->ShowLoadingScreen();
    Picture("loading_screen", 1);
    auto* text = RectNamed("LoadingText");
    ASSERT_NE(text, nullptr);
    EXPECT_GT(CountNear(Color::white, text->screenRect(), 0.1f), 150) << "the words show";
    auto* flock = RectNamed("LoadingFlock");
    ASSERT_NE(flock, nullptr);
    EXPECT_GT(CountNear({0.95f, 0.75f, 0.25f, 1}, flock->screenRect(), 0.12f), 100) << "the flock icon shows, in gold";
    EXPECT_LT(At(W / 2, 40).r, 0.2f) << "the title is covered";

    hub->loadingScreen->gameObject().SetActive(false);
    hub->veltraServiceStatusMenu->SetVeltraOutOfDate();
    Picture("sensor_status", 0.5);
    auto* panel = RectNamed("VeltraOutOfDate");
    ASSERT_NE(panel, nullptr);
    const engine::Rect r = panel->screenRect();
    EXPECT_GT(CountNear(Color::white, r, 0.1f), 300) << "the notice's text shows on its panel";
    EXPECT_LT(r.x + r.width, W) << "the panel fits the screen";
    EXPECT_GT(r.x, 0);
}

}  // namespace

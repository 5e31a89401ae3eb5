// The small tunnel as a player sees it: TestCourse flown by its swipe script into a roll zone, one
// frame drawn with the tunnel window open and the same frame drawn again with the tunnel
// controllers disabled. The pictures differ, and where they differ is where the tunnel lies on
// screen. Both are kept as <build>/render-output/tunnel_open.png and tunnel_off.png.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/script_wiring.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "hazards/large_tunnel_fx_controller.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/camera/camera.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/gl/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/spline/spline.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "support/game_world.h"
#include "support/scenario_script.h"

namespace {

constexpr int W = 270, H = 570;

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(float x, float y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    bool Contains(float x, float y, float margin) const {
        return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
};

}  // namespace

TEST(TunnelRender, TheOpenTunnelWindowIsDrawnAroundTheRail) {
    std::unique_ptr<engine::Window> window;
    testkit::GameWorld game;
    std::string why;
    window = testkit::OpenTestWindow(W, H, &why);
    if (!window) GTEST_SKIP() << "no display for GL render tests: " << why;
    window->SyncScreenSize();
    engine::GlRenderer& renderer = engine::GlRenderer::Get();

    ASSERT_TRUE(testkit::UseScript(game, std::string(FLOCKCHASE_SCENARIO_DIR) + "/test_course_swipes.txt"));
    ASSERT_TRUE(game.Start("TestCourse"));

    // Into the third tunnel's roll zone, with the tunnel faded fully in.
    auto inside = [] {
        ChaserPlayer* p = ChaserPlayer::main.get().get();
        SmallTunnelController* small = SmallTunnelController::_instance.get().get();
        return p && small && engine::Time::unscaledTimeAsDouble > 15 && p->isInRollZone &&
               small->_alphaTracker_Small > 0.99f;
    };
    ASSERT_TRUE(game.RunUntil(inside, 30)) << "the script never flew into a faded-in roll zone";
    ASSERT_TRUE(renderer.ok()) << renderer.error();

    auto draw = [&](engine::PixelImage& image, const char* name) {
        renderer.Render();
        glReadBuffer(GL_BACK);
        engine::ReadFramebuffer(0, 0, W, H, image);
        engine::WritePng(std::string(RENDER_OUTPUT_DIR) + "/" + name + ".png", image);
        window->Present();
    };
    engine::PixelImage open, off;
    draw(open, "tunnel_open");
    SmallTunnelController::_instance.get()->SetEnabled(false);
    if (auto* large = LargeTunnelFXController::_instance.get().get()) large->SetEnabled(false);
    draw(off, "tunnel_off");

    // Where the window lies on screen: the rail between the window's ends, widened by the radius.
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    const engine::Spline& spline = *ChaseSequence::main.get()->spline;
    const SOTunnelZones& zones = *player->_boostDataSO;
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    Box tunnel;
    const float radius = std::max(zones._fartRadius, 1.f) * 1.5f;
    for (int i = 0; i <= 20; ++i) {
        const float dn = zones._startDN + (zones._endDN - zones._startDN) * static_cast<float>(i) / 20;
        const float tf = spline.DistanceToTF(dn * spline.length());
        const engine::Vector3 c = spline.GetWorldPosition(tf);
        for (const engine::Vector3 d : {engine::Vector3{radius, 0, 0}, {-radius, 0, 0}, {0, radius, 0}, {0, -radius, 0}}) {
            const engine::Vector3 s = camera->WorldToScreenPoint(c + d);
            if (s.z > 0) tunnel.Add(s.x / engine::Screen::width() * W, s.y / engine::Screen::height() * H);
        }
    }
    ASSERT_LT(tunnel.x0, tunnel.x1) << "the window is not in front of the camera";

    int changed = 0, inTunnel = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int d = 0;
            for (int ch = 0; ch < 3; ++ch) d += std::abs(int(open.at(x, y, ch)) - int(off.at(x, y, ch)));
            if (d < 12) continue;
            ++changed;
            inTunnel += tunnel.Contains(float(x), float(y), 8);
        }
    EXPECT_GT(changed, W * H / 50) << "the open tunnel should cover a good part of the view";
    EXPECT_GT(inTunnel, changed * 9 / 10) << "the difference lies outside the tunnel's place on screen";
}

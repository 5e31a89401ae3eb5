// The two tunnel materials: the small tunnel's window, direction and fades, and the large one's fade.
#include <gtest/gtest.h>

#include "hazards/large_tunnel_fx_controller.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "support/test_world.h"

namespace {

engine::Material* TunnelMaterial(const char* name) {
    return engine::Material::Create(name, engine::Shader::Register("Custom/Tunnel", engine::RenderQueue::Transparent));
}

// Members initialise in declaration order, so the test world exists before the record and the
// material are created.
class SmallTunnelTest : public ::testing::Test {
protected:
    testkit::TestWorld world{0.01};
    SOTunnelZones* record = engine::World::current().assets().Create<SOTunnelZones>("Tunnels");
    engine::Material* mat = TunnelMaterial("SmallTunnel");
    SmallTunnelController* tunnel = nullptr;

    void SetUp() override {
        tunnel = world.Make<SmallTunnelController>("SmallTunnel");
        // The record and the material are assigned before the first frame, so that frame already
        // runs with both in place.
        tunnel->_boostRange = record;
        tunnel->_tunnelMat_Small = mat;
        world.Frames(1);
    }
    float Fade() const { return mat->GetFloat("_Fade"); }
};

TEST_F(SmallTunnelTest, AFadeClosesFiveTimesTheFrameTimeOfTheGapThenSnaps) {
    EXPECT_EQ(SmallTunnelController::_instance.get().get(), tunnel);
    EXPECT_FLOAT_EQ(Fade(), 0);
    tunnel->FadeInSmall();
    world.Frames(1);
    // With 0.01 s frames a step covers 5 * 0.01 = 0.05 of what remains: 0 goes to 0.05, then 0.05
    // + 0.05 * 0.95 = 0.0975.
    EXPECT_NEAR(Fade(), 0.05f, 1e-5f);
    world.Frames(1);
    EXPECT_NEAR(Fade(), 0.0975f, 1e-5f);
    // The gap is 0.95^n after n steps: 0.0994 after 45, so the 46th frame lands on the target.
    world.Frames(43);
    EXPECT_NEAR(Fade(), 1 - 0.0994f, 1e-3f);
    EXPECT_TRUE(tunnel->_transition_Small);
    world.Frames(1);
    EXPECT_FLOAT_EQ(Fade(), 1);
    EXPECT_FALSE(tunnel->_transition_Small) << "the fade ends on its target";

    tunnel->FadeOutSmall();
    world.Frames(1);
    // Fading out follows the same rule towards 0: one step from 1 removes 5% of the gap and leaves
    // 0.95.
    EXPECT_NEAR(Fade(), 0.95f, 1e-5f);
}

TEST_F(SmallTunnelTest, TheWindowIsWrittenAsOneMinusItsEndsAndTheRecordIsCleaned) {
    record->SetStartDN(0.2f);
    ASSERT_TRUE(record->SetEndDN(0.35f));
    world.Frames(1);
    EXPECT_NEAR(mat->GetFloat("_Start"), 0.8f, 1e-6f);
    EXPECT_NEAR(mat->GetFloat("_End"), 0.65f, 1e-6f);
    // Writing the window clears the flag. With it clear, the next frame skips the write, which is
    // why the 0.5 put in by hand below survives.
    EXPECT_FALSE(record->_isDirty);

    // Untouched until a setter runs again.
    mat->SetFloat("_Start", 0.5f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Start"), 0.5f);
}

TEST_F(SmallTunnelTest, TheSwipeDirectionPicksTheArrows) {
    struct Case {
        SwipeDir dir;
        int directional, reverse;
    };
    // Omni still expects the reverse flag to be 1 although it is not directional; only Left clears
    // that flag.
    for (const Case c : {Case{SwipeDir::Omni, 0, 1}, Case{SwipeDir::Left, 1, 0}, Case{SwipeDir::Right, 1, 1}}) {
        record->SetDir(c.dir);
        // No frame runs before the checks, so the direction has to be written by FadeInSmall
        // itself and not by the next update.
        tunnel->FadeInSmall();
        EXPECT_EQ(mat->GetInt("_IsDirectional"), c.directional) << static_cast<int>(c.dir);
        EXPECT_EQ(mat->GetInt("_ReverseDirection"), c.reverse) << static_cast<int>(c.dir);
    }
}

TEST_F(SmallTunnelTest, DisablingTurnsItOffAndItStaysOffUntilTheNextFadeIn) {
    record->SetDir(SwipeDir::Right);
    record->SetStartDN(0.3f);
    record->SetEndDN(0.4f);
    tunnel->FadeInSmall();
    // 60 frames are more than the 46 a full fade takes at this frame time.
    world.Frames(60);
    ASSERT_FLOAT_EQ(Fade(), 1);

    tunnel->SetEnabled(false);
    // The reset happens inside SetEnabled, before another frame runs. Both window values become 1,
    // which under the one-minus rule is a window with both ends at 0.
    EXPECT_FLOAT_EQ(Fade(), 0);
    EXPECT_EQ(mat->GetInt("_IsDirectional"), 0);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Start"), 1);
    EXPECT_FLOAT_EQ(mat->GetFloat("_End"), 1);

    tunnel->SetEnabled(true);
    world.Frames(5);
    EXPECT_FLOAT_EQ(Fade(), 0);
    // The fade is at 0 already, so a fade-out has no gap to close and must not restart from the
    // earlier 1.
    tunnel->FadeOutSmall();
    world.Frames(5);
    EXPECT_FLOAT_EQ(Fade(), 0) << "a fade-out after the reset does not flash the old tunnel back";
    tunnel->FadeInSmall();
    world.Frames(1);
    EXPECT_NEAR(Fade(), 0.05f, 1e-5f) << "it fades in from nothing";
}

TEST(LargeTunnel, FadesInOnATrickOutWhenTheBoostEndsAndOffWhenDisabled) {
    testkit::TestWorld world{0.02};
    engine::Material* mat = TunnelMaterial("LargeTunnel");
    auto* large = world.Make<LargeTunnelFXController>("LargeTunnel");
    large->_tunnelMat_Large = mat;
    world.Frames(1);
    EXPECT_EQ(LargeTunnelFXController::_instance.get().get(), large);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Fade"), 0);

    large->FadeInLarge();
    world.Frames(1);
    // The frame time here is 0.02 s, so one step closes 5 * 0.02 = 0.1 of the gap.
    EXPECT_NEAR(mat->GetFloat("_Fade"), 0.1f, 1e-5f);
    world.Frames(30);
    // After 31 frames a gap that only shrank by a tenth each time would still be about 0.038, so
    // an exact 1 shows that this fade snaps to its target too.
    EXPECT_FLOAT_EQ(mat->GetFloat("_Fade"), 1);
    EXPECT_FALSE(large->_transition_Large);

    large->FadeOutLarge();
    world.Frames(1);
    EXPECT_NEAR(mat->GetFloat("_Fade"), 0.9f, 1e-5f);
    // Disabling in mid-fade, at 0.9, drops the value to 0 at once and ends the transition instead
    // of leaving it to resume.
    large->SetEnabled(false);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Fade"), 0);
    EXPECT_FALSE(large->_transition_Large);
}

}  // namespace

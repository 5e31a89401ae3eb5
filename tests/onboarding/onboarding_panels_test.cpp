// The tutorial overlays the content adds to a chase: which level gets which script, wired to the
// player, with every hint translated.
#include <gtest/gtest.h>

#include <string>

#include "chase/chase_wild_bird.h"
#include "content/onboarding_panels.h"
#include "hazards/so_tunnel_zones.h"
#include "onboarding/canyon2_onboarding.h"
#include "onboarding/forest1_onboarding.h"
#include "onboarding/forest2_onboarding.h"
#include "onboarding/onboarding_contrail_arrows.h"
#include "onboarding_fixture.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace onboarding_test {
namespace {

// AddOnboarding is given only the root object, so the player has to sit below it to be found and
// wired. The zones asset is set on the player beforehand, because the Canyon_2 overlay must pick
// up that same asset.
struct Chase : OnboardingFixture {
    engine::GameObject* root = engine::GameObject::Create("Chase");
    Chase() {
        player->transform().SetParent(&root->transform(), false);
        player->_boostDataSO = t.world().assets().Create<SOTunnelZones>("TunnelZones");
    }
    // Every label of the overlay shows a text, never a bare term.
    void ExpectTranslated() {
        // The argument true includes inactive objects, so hints that are hidden at the start are
        // checked as well.
        auto labels = root->GetComponentsInChildren<engine::Text>(true);
        // Without this an overlay with no labels would pass, since the loop would have nothing to
        // check. A failure here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(labels.empty());
        for (engine::Text* label : labels) {
            EXPECT_FALSE(label->text.empty()) << label->gameObject().name;
            // rfind with start position 0 can match only at the very beginning, so it returns 0
            // exactly when the text starts with the prefix. A translated text gives npos, and a
            // term further inside the text would not be noticed here.
            EXPECT_NE(label->text.rfind("Onboarding_", 0), 0u) << label->text;
        }
        // A log line that names a term fails the test too, even if the label itself shows some
        // text.
        EXPECT_FALSE(t.log().Contains("Onboarding_"));
    }
};

TEST(AddOnboarding, ForestOneGetsAllThreeLessonsWiredToThePlayer) {
    Chase c;
    ASSERT_TRUE(content::AddOnboarding(*c.root, "Forest_1"));
    auto* script = c.root->GetComponentInChildren<Forest1Onboarding>(true);
    // Fatal, because the lines below dereference the script.
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->chaserPlayer.get(), c.player);
    EXPECT_TRUE(script->pt1 && script->pt2 && script->pt3);
    EXPECT_TRUE(script->leftArrow && script->rightArrow && script->onboardingCursor && script->pt1animation);
    auto* arrows = c.root->GetComponentInChildren<OnboardingContrailArrows>(true);
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->player.get(), c.player);
    c.ExpectTranslated();
    // The panels are hidden by the script when it runs, not by AddOnboarding, so a frame has to
    // pass first.
    c.t.Frames(1);
    EXPECT_EQ(script->pt1->alpha, 0);
}

// Each level gets a Chase in its own scope, so an overlay built for one level cannot be found
// while checking the next.
TEST(AddOnboarding, EachTutorialLevelGetsItsOwnScriptAndOthersNone) {
    {
        Chase c;
        ASSERT_TRUE(content::AddOnboarding(*c.root, "Forest_2"));
        auto* script = c.root->GetComponentInChildren<Forest2Onboarding>(true);
        ASSERT_NE(script, nullptr);
        EXPECT_TRUE(script->pt3);
        EXPECT_GT(script->timeWarpSpeed, 1);
        c.ExpectTranslated();
    }
    {
        Chase c;
        ASSERT_TRUE(content::AddOnboarding(*c.root, "Canyon_2"));
        auto* script = c.root->GetComponentInChildren<Canyon2Onboarding>(true);
        ASSERT_NE(script, nullptr);
        EXPECT_TRUE(script->pt4);
        // It has to be the player's own asset and not a copy. The script takes the tunnel
        // direction from it, and with a second asset it would miss what is set on the first.
        EXPECT_EQ(script->_boostData, c.player->_boostDataSO);
        c.ExpectTranslated();
    }
    // Forest_3 and Canyon_1 share their first part with tutorial levels, so a match on the world's
    // name alone would fail here. Besides the false result, no Onboarding child may be left under
    // the root.
    for (const char* other : {"Forest_3", "Canyon_1", "TestCourse"}) {
        Chase c;
        EXPECT_FALSE(content::AddOnboarding(*c.root, other)) << other;
        EXPECT_EQ(c.root->transform().Find("Onboarding"), nullptr) << other;
    }
}

}  // namespace
}  // namespace onboarding_test

/*
 * Checks how alpha, interactability and raycast blocking set on canvas groups combine for an
 * object below them. The tests build the same three-level tree through Groups, change fields on
 * the two groups, and query the static Effective functions with the leaf's game object. Nothing is
 * stepped between a change and its query, so the results must reflect the current fields without a
 * frame having run.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// panel (group) > row (group) > leaf (an image, no group of its own)
struct Groups {
    testkit::TestWorld t;
    CanvasGroup* panel;
    CanvasGroup* row;
    Image* leaf;
    // Parents come first because Create takes the parent as an argument. The TestWorld member is
    // already constructed when this body runs.
    Groups() {
        RectTransform* p = RectTransform::Create("Panel");
        RectTransform* r = RectTransform::Create("Row", p);
        RectTransform* l = RectTransform::Create("Leaf", r);
        panel = p->gameObject().AddComponent<CanvasGroup>();
        row = r->gameObject().AddComponent<CanvasGroup>();
        leaf = l->gameObject().AddComponent<Image>();
    }
    const GameObject& leafObject() const { return leaf->gameObject(); }
};

}  // namespace

TEST(CanvasGroup, NestedAlphasMultiplyDownTheTree) {
    Groups g;
    g.panel->alpha = 0.5f;
    g.row->alpha = 0.4f;
    g.leaf->color = {1, 1, 1, 0.5f};
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(g.leafObject()), 0.2f);
    // The image's own alpha joins in here: 0.5 * 0.4 * 0.5 = 0.1. The renderer's inherited alpha
    // below leaves the image's colour out and stays at 0.2.
    EXPECT_FLOAT_EQ(g.leaf->visibleColor().a, 0.1f);
    ASSERT_NE(g.leaf->GetComponent<CanvasRenderer>(), nullptr) << "a graphic brings its canvas renderer";
    EXPECT_FLOAT_EQ(g.leaf->GetComponent<CanvasRenderer>()->GetInheritedAlpha(), 0.2f);

    g.row->alpha = 1.5f;  // an overshooting tween: counts as fully opaque, never brightens the rest
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(g.leafObject()), 0.5f);

    g.row->SetEnabled(false);  // a disabled group has no say
    // Zero makes the check decisive: if the disabled row still counted, the product would be 0
    // instead of the panel's 0.5.
    g.row->alpha = 0;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(g.leafObject()), 0.5f);
}

TEST(CanvasGroup, InteractableAndBlocksRaycastsMustHoldAllTheWayUp) {
    Groups g;
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(g.leafObject()));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(g.leafObject()));
    // The two flags are cleared on different groups, so one refusal at either level has to be
    // enough.
    g.panel->interactable = false;
    g.row->blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(g.leafObject()));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(g.leafObject()));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(g.panel->gameObject())) << "a group only acts downwards";
}

TEST(CanvasGroup, IgnoreParentGroupsCutsOffEverythingAbove) {
    Groups g;
    g.panel->alpha = 0;
    g.panel->interactable = false;
    g.panel->blocksRaycasts = false;
    g.row->alpha = 0.6f;
    g.row->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(g.leafObject()), 0.6f) << "the row's own alpha still counts";
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(g.leafObject()));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(g.leafObject()));
}

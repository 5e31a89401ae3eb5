/*
 * Checks where LayoutGroup puts its children when some are hidden and when the axis changes.
 * Positions are read only after a frame has run, since that is when a changed size, active flag or
 * axis takes effect here. The slots stay the same objects throughout, so later steps build on
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

using namespace engine;

// A row of four 100-wide slots with a 10 gap, of which some are shown.
TEST(LayoutGroup, CentresTheActiveChildrenAsOneBlock) {
    testkit::TestWorld t;
    auto* row = RectTransform::Create("Row");
    row->sizeDelta = {800, 100};
    auto* group = row->gameObject().AddComponent<LayoutGroup>();
    group->spacing = 10;
    RectTransform* slots[4];
    for (auto*& s : slots) {
        s = RectTransform::Create("Slot", row);
        s->sizeDelta = {100, 100};
        s->anchorMin = s->anchorMax = {0, 0};  // the group recentres the anchors
    }
    slots[1]->sizeDelta = {40, 100};
    slots[3]->gameObject().SetActive(false);
    t.Frames(1);
    // 100 + 10 + 40 + 10 + 100 = 260 wide, from -130.
    EXPECT_FLOAT_EQ(slots[0]->anchoredPosition.x, -80);
    EXPECT_FLOAT_EQ(slots[1]->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(slots[2]->anchoredPosition.x, 80);
    EXPECT_FLOAT_EQ(slots[0]->anchorMin.x, 0.5f);

    slots[0]->gameObject().SetActive(false);
    slots[1]->gameObject().SetActive(false);
    t.Frames(1);
    EXPECT_FLOAT_EQ(slots[2]->anchoredPosition.x, 0) << "a single slot sits in the middle";

    group->axis = LayoutGroup::Axis::Vertical;
    slots[3]->gameObject().SetActive(true);
    t.Frames(1);
    // Two 100-high slots and the gap make 210, so the top edge is at 105 and the centres are at 55
    // and -55.
    EXPECT_FLOAT_EQ(slots[2]->anchoredPosition.y, 55) << "columns run top to bottom";
    EXPECT_FLOAT_EQ(slots[3]->anchoredPosition.y, -55);
    EXPECT_FLOAT_EQ(slots[3]->anchoredPosition.x, 0);
}

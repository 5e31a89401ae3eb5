// Where the pilot flies when something stuns on the way: the choice of place in the lane.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay_pilot.h"

namespace {

using Blocked = app::AutoplayPilot::Blocked;

struct Case {
    const char* what;
    float wanted, current, previous;
    std::vector<Blocked> blocked;
    float expected;
};

// Each danger is given by its two edges and a third number, and the lane runs from -3 to 3. A
// place beside a danger is expected 0.25 clear of its edge, so edges at -1 and 1 give -1.25 or
// 1.25.
TEST(AutoplayFreeLane, PicksAFreePlace) {
    // In the row about the side chosen before, 1.45 lies nearer to the wanted 0.2 than -1.25 does,
    // yet the previous place at -2 decides. With a third number of 6 instead of 25, the current
    // place decides over the previous one.
    const Case cases[] = {
        {"nothing in the way", 1.0f, 0.f, 0.f, {}, 1.0f},
        {"the lane's edge", 5.f, 0.f, 0.f, {}, 3.f},
        {"a danger elsewhere", -1.5f, 0.f, 0.f, {{1.f, 2.5f, 20}}, -1.5f},
        {"around a danger, its nearer side", 0.5f, 0.f, 0.f, {{-1.f, 1.f, 25}}, 1.25f},
        {"around a danger, the other side for a target there", -0.8f, 0.f, 0.f, {{-1.f, 1.f, 25}}, -1.25f},
        {"close to a danger, the side the bird is on", 1.2f, -2.f, 1.2f, {{-1.f, 1.f, 6}}, -1.25f},
        {"far from it, the side chosen before", 0.2f, 0.f, -2.f, {{-1.f, 1.2f, 25}}, -1.25f},
        {"a gap between two dangers", 0.f, 0.f, 0.f, {{-3.f, -0.5f, 20}, {0.6f, 3.f, 22}}, 0.f},
        {"the whole lane blocked", 0.4f, 0.f, 0.f, {{-4.f, 4.f, 15}}, 0.4f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(app::AutoplayPilot::FreeLane(c.wanted, c.current, c.previous, -3, 3, c.blocked), c.expected, 1e-4)
            << c.what;
}

}  // namespace

// The flock viewer: which birds stand in it, tapping one, and its detail card.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flock/flock_formation.h"
#include "framework/tovachine_brain.h"
#include "levels/bird_data.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_panel.h"
#include "levelselect/flock_detail_panel.h"
#include "levelselect/flock_view_selectable.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/map_fixture.h"
#include "levelselect/player_ls_flock.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_navigation.h"
#include "platform/ui/ui_clicks.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using lstest::MapFixture;

// Dereferences the controller's flock unchecked, so the map has to be open before this is called.
PlayerLSFlock& Flock(const MapFixture& map) { return *map.controller().lsFlock; }

// The displayed birds in the order they were placed.
std::vector<FlockViewSelectable*> Birds(const PlayerLSFlock& flock) {
    std::vector<FlockViewSelectable*> out;
    // Looks at direct children and skips those without the component, so other objects under the
    // flock do not shift the bird indices.
    for (engine::Transform* child : flock.transform().children())
        if (auto* b = child->gameObject().GetComponent<FlockViewSelectable>()) out.push_back(b);
    return out;
}

std::vector<std::string> Kinds(const std::vector<FlockViewSelectable*>& birds) {
    std::vector<std::string> out;
    // A bird without data becomes "?", so a failed comparison prints a readable list instead of
    // crashing on a null pointer.
    for (auto* b : birds) out.push_back(b->birdData ? b->birdData->id() : "?");
    return out;
}

TEST(FlockViewer, EachLevelAddsItsFirstCollectedBirdsInLevelOrder) {
    struct Case {
        std::vector<lstest::LevelRecord> records;
        std::vector<std::string> kinds;
    };
    // The second case records Canyon_1 before Forest_1 but expects Forest_1's Robin and Bluejay
    // ahead of the Swallow: the order comes from the levels, not from the order of the records.
    const Case cases[] = {
        // Forest_3's birds: Cardinal, Goldfinch, Owl, Robin, Bluejay.
        {{{.id = "Forest_3", .birds = 3}}, {"Cardinal", "Goldfinch", "Owl"}},
        {{{.id = "Canyon_1", .birds = 1}, {.id = "Forest_1", .birds = 2}}, {"Robin", "Bluejay", "Swallow"}},
        // A count beyond the level's list takes the whole list; a negative one nothing.
        {{{.id = "Forest_1", .birds = 7}, {.id = "Forest_2", .birds = -1}}, {"Robin", "Bluejay", "Cardinal"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        MapFixture map;
        for (const auto& r : c.records) map.Record(r);
        map.Open();
        map.game.Frames(1);
        std::vector<std::string> collected;
        // The computed list and the birds actually placed are compared with the same expectation,
        // so a fault in the placing is told apart from one in the collecting.
        for (BirdData* kind : PlayerLSFlock::CollectedBirds()) collected.push_back(kind->id());
        EXPECT_EQ(collected, c.kinds);
        const auto birds = Birds(Flock(map));
        EXPECT_EQ(Kinds(birds), c.kinds);
        // Bird i belongs in slot i. The loop indexes the slots by the number of birds, so the
        // formation needs at least as many slots as there are birds.
        const FlockFormation& formation = *Flock(map).formation;
        for (size_t i = 0; i < birds.size(); ++i)
            EXPECT_EQ(birds[i]->transform().localPosition, formation.positions[i]->transform().localPosition) << "bird " << i;
    }
}

// The viewer and the map's cards read the same thing: the ids in the saved flock. A save from
// before bosses were recorded gets its three-star levels' missing ids when the map opens.
TEST(FlockViewer, TheViewerAndTheMapAgreeOnTheFlocksIds) {
    // The number at the end of a flock id is the bird's index in its level's list, so
    // Canyon_1_bird_1 is the Falcon and the boss Condor is index 3.
    struct Case {
        const char* what;
        std::vector<std::string> flock;
        int canyonRating;
        std::vector<std::string> kinds;  // Canyon_1: Swallow, Falcon, Swallow, Condor (the boss)
        bool all;
    };
    // The last two cases hold the same three ids and differ in the rating alone. With two stars
    // the boss stays missing; with three stars its id is added on opening, and four birds stand in
    // the viewer.
    const Case cases[] = {
        {"the falcon alone, whatever the count says", {"Canyon_1_bird_1"}, 1, {"Falcon"}, false},
        {"every bird but the boss, two stars", {"Canyon_1_bird_0", "Canyon_1_bird_1", "Canyon_1_bird_2"}, 2,
         {"Swallow", "Falcon", "Swallow"}, false},
        {"an old three-star save without its boss", {"Canyon_1_bird_0", "Canyon_1_bird_1", "Canyon_1_bird_2"}, 3,
         {"Swallow", "Falcon", "Swallow", "Condor"}, true},
    };
    for (const Case& c : cases) {
        MapFixture map;
        map.save.showedLevelPan = true;
        map.Record({.id = "Canyon_1", .completed = true, .birds = 0, .time = 90, .rating = c.canyonRating});
        // A count that fits none of the cases: they show one, three and four birds. If the viewer
        // still went by the count, each case would fail.
        map.save.GetLevel("Canyon_1").totalBirdsCollected = 2;
        // Assigned after Record, so the flock holds exactly the case's ids, whatever the record
        // put there.
        map.save.flock.birdIds = c.flock;
        map.Open();
        map.game.Frames(1);
        std::vector<std::string> kinds;
        for (auto* bird : Birds(Flock(map))) kinds.push_back(bird->birdData ? bird->birdData->id() : "?");
        EXPECT_EQ(kinds, c.kinds) << c.what;
        EXPECT_EQ(map.controller().panel->HasAllBirds(ZorlanLevels::GetLevel("Canyon_1")), c.all) << c.what;
    }
}

TEST(FlockViewer, BirdsBeyondTheFormationsSlotsAreNotShown) {
    MapFixture map;
    map.Record({.id = "Forest_3", .birds = 5});
    map.Open(false);
    // The slots are made before the formation component is added, so they are already children of
    // the root when it arrives.
    auto* twoSlots = engine::World::current().assets().Create<engine::Prefab>("TwoSlots", "TwoSlots", [](engine::GameObject& root) {
        for (int i = 0; i < 2; ++i)
            engine::GameObject::Create("Slot", &root.transform())->AddComponent<FlockFormationPosition>()->transform().localPosition =
                {static_cast<float>(i), 0, 0};
        root.AddComponent<FlockFormation>();
    });
    // The template has to be swapped before the frames below run, since the flock is built from it
    // there. Of Forest_3's five birds the first two get a slot.
    Flock(map).formationTemplate = twoSlots;
    map.game.Frames(2);
    EXPECT_EQ(Kinds(Birds(Flock(map))), (std::vector<std::string>{"Cardinal", "Goldfinch"}));
}

// Opens the viewer over Forest_1's three birds; returns them.
std::vector<FlockViewSelectable*> OpenViewer(MapFixture& map) {
    // The last level and the pan flag let the map open on Forest_1 without the first-visit pan.
    map.save.lastLevel = "Forest_1";
    map.save.showedLevelPan = true;
    map.Record({.id = "Forest_1", .completed = true, .birds = 3, .rating = 3});
    map.Open();
    // The opening animation locks input, so the viewer's button is not clicked until that is over.
    map.WaitForInput();
    // ASSERT macros need a function returning void. A missing button is therefore recorded as a
    // failure here and the function still goes on to return the birds.
    EXPECT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewButton"));
    map.game.Seconds(1.5);  // the camera arrives
    return Birds(Flock(map));
}

Vector2 ScreenOfBird(const MapFixture& map, const FlockViewSelectable& bird) {
    // Aims 0.3 above the bird's origin, in its own local space, to hit the body rather than the
    // feet. The result holds for the camera's present place, so let the camera arrive before
    // asking for it.
    return map.ScreenOf(bird.transform().TransformPoint({0, 0.3f, 0}));
}

TEST(FlockViewer, ATapSelectsTheBirdItBeganAndEndedOnAndSlidingOffCancelsIt) {
    MapFixture map;
    const auto birds = OpenViewer(map);
    ASSERT_EQ(birds.size(), 3u);
    PlayerLSFlock& flock = Flock(map);
    FlockDetailPanel& detail = *flock.flockDetail;
    EXPECT_TRUE(flock.canSelectBirds);

    // Press on one bird, slide onto another, release there.
    map.Down(ScreenOfBird(map, *birds[0]));
    // The press alone selects nothing. It stores the bird in tappedBird, and the selection waits
    // for the release.
    EXPECT_EQ(flock.tappedBird.get(), birds[0]);
    map.Move(ScreenOfBird(map, *birds[1]));
    map.Up();
    // Sliding off clears the stored bird, and the release over the other bird must not select that
    // one either.
    EXPECT_EQ(flock.tappedBird.get(), nullptr);
    EXPECT_EQ(map.brain().targetCam.get(), flock.flockViewCam.get()) << "nothing selected";
    EXPECT_FALSE(detail.cgroup->blocksRaycasts);

    // A tap on the second bird.
    map.Tap(ScreenOfBird(map, *birds[1]));
    // Selecting hands the view to the bird's own camera and fills the card from the bird's data.
    // The card's blocksRaycasts serves in these tests as the sign that it is open.
    EXPECT_EQ(map.brain().targetCam.get(), birds[1]->cam.get());
    EXPECT_EQ(detail.currentData, birds[1]->birdData);
    // The display name, with a space, which differs from the kind's id "Bluejay".
    EXPECT_EQ(detail.birdName->text, "Blue Jay");
    EXPECT_TRUE(detail.cgroup->blocksRaycasts);
    EXPECT_FALSE(flock.canSelectBirds) << "the flock's own UI goes while the card shows";
    EXPECT_EQ(flock.flockDetailCam->priority, 20);

    // Closing the card returns to the flock.
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockDetailCloseButton"));
    EXPECT_EQ(map.game.log().Count("close flock detail"), 1);
    EXPECT_FALSE(detail.cgroup->blocksRaycasts);
    EXPECT_TRUE(flock.canSelectBirds);
    EXPECT_EQ(map.brain().targetCam.get(), flock.flockViewCam.get());
}

// The same round by keys: the focus walks the birds, the press key opens the focused one's card,
// back closes it and the focus returns to the birds.
TEST(FlockViewer, KeysWalkTheBirdsOpenTheFocusedOnesCardAndBackClosesIt) {
    MapFixture map;
    const auto birds = OpenViewer(map);
    ASSERT_EQ(birds.size(), 3u);
    PlayerLSFlock& flock = Flock(map);
    // birdButtons runs parallel to birds: index i means the same bird in both. The lookups below
    // depend on it.
    ASSERT_EQ(flock.birdButtons.size(), 3u);
    auto& nav = engine::UiNavigation::Current();
    // Lets 0.3 seconds pass after the press, so the focus has settled before the next check reads
    // it.
    auto key = [&](engine::KeyCode k) {
        map.game.input().Press(k);
        map.game.Seconds(0.3);
    };
    // Gives -1 when the focus is nowhere or on a control that is no bird, which is how the checks
    // below tell that the birds lost it.
    auto focusedBird = [&]() -> int {
        for (size_t i = 0; i < flock.birdButtons.size(); ++i)
            if (nav.focused() == flock.birdButtons[i].get()) return static_cast<int>(i);
        return -1;
    };
    // Every bird can take the focus, each over its own bird on screen.
    for (size_t i = 0; i < birds.size(); ++i) {
        ASSERT_TRUE(nav.IsCandidate(*flock.birdButtons[i])) << "bird " << i;
        // The button has to follow its bird: their screen positions may differ by less than 2.
        const engine::Vector2 centre = engine::RectTransform::Of(flock.birdButtons[i]->transform())->screenRect().center();
        EXPECT_LT((centre - ScreenOfBird(map, *birds[i])).magnitude(), 2.f) << "bird " << i;
    }
    key(engine::KeyCode::Tab);  // shows the focus
    std::set<int> visited;
    // Eight steps for three birds leave room for other controls in the Tab order; the set ignores
    // birds met twice.
    for (int i = 0; i < 8; ++i) {
        if (focusedBird() >= 0) visited.insert(focusedBird());
        key(engine::KeyCode::Tab);
    }
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2})) << "Tab reaches every bird";

    // Arrows move from a bird to its neighbour on screen; Return opens the focused bird's card.
    while (focusedBird() < 0) key(engine::KeyCode::Tab);
    const int from = focusedBird();
    key(engine::KeyCode::Right);
    // The bird at the right end has no neighbour on that side, so the focus stays there or leaves
    // the birds. Left is then tried instead.
    if (focusedBird() == from || focusedBird() < 0) key(engine::KeyCode::Left);
    // Kept before Return is pressed, because an open card takes the focus and focusedBird() then
    // gives -1.
    const int picked = focusedBird();
    ASSERT_GE(picked, 0);
    EXPECT_NE(picked, from) << "an arrow moved to another bird";
    key(engine::KeyCode::Return);
    EXPECT_EQ(flock.flockDetail->currentData, birds[static_cast<size_t>(picked)]->birdData);
    EXPECT_EQ(map.brain().targetCam.get(), birds[static_cast<size_t>(picked)]->cam.get());
    EXPECT_TRUE(flock.flockDetail->cgroup->blocksRaycasts);
    EXPECT_EQ(focusedBird(), -1) << "the hidden flock's birds give up the focus to the card";

    key(engine::KeyCode::Escape);
    EXPECT_FALSE(flock.flockDetail->cgroup->blocksRaycasts) << "back closed the card";
    EXPECT_EQ(map.brain().targetCam.get(), flock.flockViewCam.get());
    // The focus comes back after a short while, not in the moment of closing. Which bird gets it
    // is left open.
    map.game.Seconds(0.5);
    EXPECT_GE(focusedBird(), 0) << "the focus is back on the birds";
}

TEST(FlockViewer, TapsInTheFirstMomentAfterOpeningAreIgnored) {
    MapFixture map;
    auto birds = OpenViewer(map);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewCloseButton"));
    // The camera has to be back at the map, so that the second opening starts with a camera move
    // again.
    map.game.Seconds(1.5);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewButton"));
    // No time passes between the click and this tap, so it falls inside the span in which taps are
    // ignored.
    map.Tap(ScreenOfBird(map, *birds[0]));  // the camera is still where the bird was on screen before
    // A bird that was selected would have made its own camera the target.
    EXPECT_EQ(map.brain().targetCam.get(), Flock(map).flockViewCam.get());
}

// A card for a copy of the robin's kind with the ecosystem line on or off.
TEST(FlockDetailPanel, TheEcosystemLineAndIconShowOnlyForKindsThatShowTheirEcosystem) {
    MapFixture map;
    map.Open();
    FlockDetailPanel& detail = *Flock(map).flockDetail;
    // False comes first, so the second round also shows that the panel turns the hidden line and
    // icon on again.
    for (bool shown : {false, true}) {
        // A copy by value, so the changes do not reach the shared Robin asset. The panel keeps the
        // pointer it is given in currentData, so the checks stay inside the round in which the
        // copy lives.
        BirdData kind = *engine::World::current().assets().Find<BirdData>("Robin");
        kind.showEcosystem = shown;
        kind.ecosystemSprite = "eco_forest";
        detail.SetData(&kind);
        EXPECT_EQ(detail.birdEcosystem->gameObject().activeSelf(), shown);
        EXPECT_EQ(detail.birdEcosystemIcon->gameObject().activeSelf(), shown);
        // Text and sprite are filled in even while the objects are hidden; the flag changes
        // nothing but their visibility.
        EXPECT_EQ(detail.birdEcosystem->text, "Temperate forest");
        EXPECT_EQ(detail.birdEcosystemIcon->sprite, "eco_forest");
        EXPECT_EQ(detail.birdIcon->sprite, "icon_robin");
        EXPECT_EQ(detail.birdDescription->text, "A cheerful songbird that sings the forest awake.");
    }
}

TEST(FlockDetailPanel, TheStatsListFourFactsEachEndedByTwoLineBreaks) {
    MapFixture map;
    map.Open();
    FlockDetailPanel& detail = *Flock(map).flockDetail;
    detail.SetData(engine::World::current().assets().Find<BirdData>("Robin"));
    // The whole string is compared, so the order of the facts, the bold tags around the values and
    // the breaks after the last fact are all fixed.
    EXPECT_EQ(detail.birdStats->text,
              "Speed  <b>40 km/h</b>\n\nWeight  <b>77 g</b>\n\nHeight  <b>25 cm</b>\n\nColor  <b>Orange breast</b>\n\n");
}

}  // namespace

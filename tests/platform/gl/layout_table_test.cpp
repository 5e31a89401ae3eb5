// Every screen of the game at every window shape: the phone's portrait frame, a landscape window,
// full HD, 1440p and a small square. Each screen is opened once and the window is resized under
// it, as a player drags its edge. At each size every button a player can press must lie inside
// the window with nothing drawn over it, and every shown text must be at least 12 pixels high.
// The pictures are kept under <build>/render-output/layout/ for people to look at.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/zorlan_singletons.h"
#include "levels/level_complete_panel.h"
#include "levels/level_fail_panel.h"
#include "levelselect/flock_view_selectable.h"
#include "levelselect/map_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/gl/gl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_raycast.h"
#include "platform/window/screenshot.h"
#include "platform/window/test_display.h"
#include "ui/pause_menu.h"
#include "ui/popup_confirm_dialog.h"

namespace {

struct WindowSize {
    int w, h;
};
// The last step goes back to the first size: a live resize in both directions.
const WindowSize kSizes[] = {{540, 1140}, {1000, 700}, {1920, 1080}, {2560, 1440}, {400, 400}, {540, 1140}};
// Faults allows 0.05 below this for rounding, so text of 11.95 px passes and 11.9 px is reported.
constexpr float kMinTextPixels = 12;

// One row of the table. The name serves twice, in the picture's file name and as the gtest
// parameter name, so it must be unique and hold only letters, digits and underscores.
struct Screen {
    const char* name;
    std::function<void(lstest::MapFixture&)> open;
    bool scrolls = false;  // its text rolls through the window, so text outside it is no fault
};

void Settle(lstest::MapFixture& map, double seconds) { map.game.Seconds(seconds); }

// An ASSERT leaves only the function it stands in, so an opener that builds on this one goes on
// with its next step after a failure here. The test body asks HasFatalFailure once the whole
// opener has returned.
void Title(lstest::MapFixture& map) {
    ASSERT_TRUE(map.game.Start("___TITLE"));
    Settle(map, 3);
}

// The map focused on Forest_1, finished with its three birds.
void Map(lstest::MapFixture& map) {
    map.save.lastLevel = "Forest_1";
    map.save.showedLevelPan = true;
    map.Record({.id = "Forest_1", .completed = true, .birds = 3, .rating = 3});
    map.Open();
    map.WaitForInput();
    Settle(map, 1);
}

void FlockViewer(lstest::MapFixture& map) {
    Map(map);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("FlockViewButton"));
    Settle(map, 1.5);
}

// Stops before the play button is pressed, which is the level_intro screen itself; Playing goes on
// from here.
void Level(lstest::MapFixture& map) {
    ASSERT_TRUE(map.game.Start("Forest_1"));
    Settle(map, 3);
}

// The chase under way, past its introduction.
void Playing(lstest::MapFixture& map) {
    Level(map);
    ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    Settle(map, 2);
}

// Built on the first call and kept. Each test opens its row on a MapFixture of its own, so a row
// has to go the whole way to its screen and cannot count on an earlier row having run.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"title", Title},
        {"settings",
         [](lstest::MapFixture& map) {
             Title(map);
             ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("TitleSettingsButton"));
             Settle(map, 1.5);
         }},
        {"settings_display",
         [](lstest::MapFixture& map) {
             Title(map);
             ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("TitleSettingsButton"));
             Settle(map, 1);
             ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("SettingsDisplayTab"));
             Settle(map, 0.5);
         }},
        {"confirm_dialog",
         [](lstest::MapFixture& map) {
             Title(map);
             // The argument true makes the search include inactive objects, which it would
             // otherwise skip.
             engine::FindObjectOfType<PopupConfirmDialog>(true)->Show();
             Settle(map, 1);
         }},
        {"credits",
         [](lstest::MapFixture& map) {
             ASSERT_TRUE(map.game.Start("_Credits"));
             Settle(map, 3);
         },
         true},
        {"pause_menu",
         [](lstest::MapFixture& map) {
             Playing(map);
             ZorlanSingletons::main->pauseMenu->Pause();
             Settle(map, 1);
         }},
        {"map", Map},
        {"flock_viewer", FlockViewer},
        {"flock_detail",
         [](lstest::MapFixture& map) {
             FlockViewer(map);
             auto birds = engine::FindObjectsOfType<FlockViewSelectable>();
             ASSERT_FALSE(birds.empty());
             // The point lies 0.3 up from the bird's origin in its own space; it is taken to world
             // space and then to the screen, so the tap follows the bird wherever it stands.
             map.Tap(map.ScreenOf(birds.front()->transform().TransformPoint({0, 0.3f, 0})));
             Settle(map, 1.5);
             ASSERT_TRUE(engine::CanvasGroup::EffectiveAlpha(
                             *engine::GameObject::Find("FlockDetailCloseButton")) > 0.5f)
                 << "the detail card shows";
         }},
        {"demo_result",
         [](lstest::MapFixture& map) {
             ASSERT_TRUE(map.game.Start("_DemoLevelFinish"));
             Settle(map, 2);
         }},
        {"level_intro", Level},
        {"level_complete",
         [](lstest::MapFixture& map) {
             Playing(map);
             engine::FindObjectOfType<LevelCompletePanel>()->OnWin();
             Settle(map, 3);
         }},
        {"loss_panel",
         [](lstest::MapFixture& map) {
             Playing(map);
             engine::FindObjectOfType<LevelFailPanel>()->OnLose("The flock got away");
             Settle(map, 1.5);
         }},
    };
    return screens;
}

// A button a player would try: shown, pressable and reachable by the pointer.
engine::Rect ScreenRect(const engine::Component& c) {
    // A component without a RectTransform gets an empty rectangle: as a button it is then not
    // offered, and as a graphic it never counts as covering the window.
    auto* rt = dynamic_cast<const engine::RectTransform*>(&c.transform());
    return rt ? rt->screenRect() : engine::Rect{0, 0, 0, 0};
}

// Faults checks only the buttons that pass here, and the test counts the same ones. Half-faded
// groups and rectangles of a pixel or less are left out, so a panel that is fading or collapsed
// causes no faults.
bool Offered(const engine::Button& b) {
    const engine::GameObject& go = b.gameObject();
    if (!go.activeInHierarchy() || !b.respondsToInput() || !b.reachableByPointer()) return false;
    if (engine::CanvasGroup::EffectiveAlpha(go) < 0.5f) return false;
    const engine::Rect r = ScreenRect(b);
    return r.width > 1 && r.height > 1;
}

// Half a pixel of slack on each side absorbs rounding: at a width of 540, a rectangle from 0.4 to
// 539.6 still covers it.
bool CoversWindow(const engine::Rect& r, int w, int h) {
    return r.xMin() <= 0.5f && r.yMin() <= 0.5f && r.xMax() >= w - 0.5f && r.yMax() >= h - 0.5f;
}

// Climbs from the hit graphic through its parents, so a label or icon inside the button counts as
// the button. A null hit gives false.
bool OnOrUnder(const engine::Graphic* hit, const engine::Button& b) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t == &b.transform()) return true;
    return false;
}

// Each fault at this size, one line each.
std::vector<std::string> Faults(int w, int h, bool scrolls) {
    // Faults are collected rather than raised, so one call reports them for the whole screen. A
    // button or a text adds at most one line.
    std::vector<std::string> faults;
    const std::string at = " at " + std::to_string(w) + "x" + std::to_string(h);
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (!Offered(*b)) continue;
        const std::string name = b->gameObject().name;
        const engine::Rect r = ScreenRect(*b);
        // A button over the edge is reported once and not probed further, since its probe points
        // could lie outside the window.
        if (r.xMin() < -0.5f || r.yMin() < -0.5f || r.xMax() > w + 0.5f || r.yMax() > h + 0.5f) {
            faults.push_back(name + " is cut off by the window's edge" + at);
            continue;
        }
        // The middle and four points around it, in from the rounded corners.
        for (auto [fx, fy] : {std::pair{0.5f, 0.5f}, {0.2f, 0.3f}, {0.8f, 0.3f}, {0.2f, 0.7f}, {0.8f, 0.7f}}) {
            // For a button starting at x = 100 and 200 wide, the probes fall at x = 140, 200 and
            // 260.
            const engine::Vector2 p{r.xMin() + r.width * fx, r.yMin() + r.height * fy};
            // Down the hits from the top: the button itself, or a modal panel's screen-wide dim
            // it is rightly behind, or something drawn over it.
            const engine::Graphic* cover = nullptr;
            bool modal = false;
            // Only the topmost foreign graphic is remembered, and the walk goes on below it,
            // because a window-wide graphic further down still excuses the button. Hits of badge,
            // dim, button end as modal with no fault; badge, button report the badge; the button's
            // own label first ends the walk with no cover.
            for (const engine::Graphic* hit : engine::UiRaycast::RaycastAll(p)) {
                if (OnOrUnder(hit, *b)) break;
                if (CoversWindow(ScreenRect(*hit), w, h)) {
                    modal = true;
                    break;
                }
                if (!cover) cover = hit;
            }
            // One point behind a modal panel settles it for the whole button, so the remaining
            // points are skipped.
            if (modal) break;
            const engine::Graphic* top = cover;
            if (top) {
                faults.push_back(name + " is covered by " + top->gameObject().name + at);
                break;
            }
        }
    }
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>()) {
        if (!t->gameObject().activeInHierarchy() || t->plainText().empty()) continue;
        if (engine::CanvasGroup::EffectiveAlpha(t->gameObject()) < 0.5f) continue;
        const engine::Rect local = t->rectTransform()->rect();
        const engine::Rect screen = t->rectTransform()->screenRect();
        // Collapsed text is passed over; this also keeps the division by local.height below away
        // from zero.
        if (local.height <= 0 || screen.height <= 1) continue;
        const engine::Vector2 middle = screen.center();
        // Text is cut off when its middle is outside the window or, if it is shorter than the
        // window, when its top or bottom sticks out by more than 2 pixels. In a window 700 high,
        // text from 690 to 705 has its middle inside at 697.5 but still fails, as 705 is over 702.
        if (!scrolls && (middle.x < 0 || middle.y < 0 || middle.x > w || middle.y > h ||
            (screen.height < h && (screen.yMin() < -2 || screen.yMax() > h + 2)))) {
            faults.push_back(t->gameObject().name + " (\"" + t->plainText().substr(0, 30) + "\") is cut off" + at);
            continue;
        }
        // The font size is in the text's local units, so it is scaled by how much the rectangle
        // grows or shrinks on screen: size 30 in a box 50 high that is shown 20 high gives 12 px.
        const float pixels = t->fontSize * screen.height / local.height;
        if (pixels < kMinTextPixels - 0.05f)
            faults.push_back(t->gameObject().name + " is drawn " + std::to_string(pixels) + " px high" + at);
    }
    return faults;
}

// gtest finds this by argument-dependent lookup and prints the name in failure messages; without
// it the parameter would appear as a dump of its raw bytes.
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

class LayoutTable : public ::testing::TestWithParam<Screen> {};

TEST_P(LayoutTable, ButtonsInsideTheWindowUncoveredAndTextReadableAtEverySize) {
    const Screen& screen = GetParam();
    OPEN_TEST_WINDOW_OR_SKIP(window, kSizes[0].w, kSizes[0].h);
    const std::filesystem::path out = std::filesystem::path(RENDER_OUTPUT_DIR) / "layout";
    std::filesystem::create_directories(out);
    auto map = std::make_unique<lstest::MapFixture>();
    screen.open(*map);
    // A screen that failed to open would only add misleading layout faults.
    if (HasFatalFailure()) return;
    engine::GlRenderer::Get();  // draws every frame from here on
    int buttons = 0;
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const auto [w, h] = kSizes[i];
        // The measurements below rely on w and h, so the test stops if the window did not take the
        // size asked for.
        SDL_SetWindowSize(window->native(), w, h);
        window->SyncScreenSize();
        ASSERT_EQ(engine::Screen::width(), w) << "the window took the size";
        ASSERT_EQ(engine::Screen::height(), h);
        // Gives the layout time to follow the new size before anything is measured.
        map->game.Seconds(0.5);
        // ADD_FAILURE does not end the test, so one run lists the faults of all sizes.
        for (const std::string& fault : Faults(w, h, screen.scrolls)) ADD_FAILURE() << fault;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) buttons += Offered(*b);
        // The last size repeats the first, and its picture would overwrite the first one under the
        // same file name.
        if (i + 1 < std::size(kSizes)) {
            engine::PixelImage image;
            // The back buffer is read before Present, as its contents are undefined after a swap.
            glReadBuffer(GL_BACK);
            engine::ReadFramebuffer(0, 0, w, h, image);
            engine::WritePng(
                (out / (std::string(screen.name) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png")).string(),
                image);
        }
        window->Present();
    }
    // The count runs over all sizes, so a single button offered at one size is enough.
    if (!screen.scrolls) {
        EXPECT_GT(buttons, 0) << "the screen offers something to press";
    }
    // The fixture is torn down while the window is still open; on an early return the order of the
    // locals does the same.
    map.reset();
}

// The generator turns each row's name into the test's suffix, so a single screen can be picked
// with a gtest filter.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTable, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace

// The panels around a chase level: the introduction before it and the results or the loss after it.
#include "content/level_panels.h"


#include <string>
#include <vector>

#include "content/icons/icons.h"
#include "content/ui_kit.h"
#include "framework/lean_anim.h"
#include "levels/collectable_bird_icon.h"
#include "levels/level_complete_panel.h"
#include "levels/level_fail_panel.h"
#include "levels/level_introduction_controller.h"
#include "levels/level_stars.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/ui/layout_group.h"
#include "ui/accessibility.h"

using engine::Color;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace content {

namespace {

const Color kCard{0.09f, 0.13f, 0.2f, 0.92f};
const Color kShade{0.02f, 0.04f, 0.07f, 0.55f};
const Color kGold{1, 0.8f, 0.25f, 1};
const Color kDim{0.35f, 0.38f, 0.45f, 1};
const Color kSoft{0.80f, 0.86f, 0.93f, 1};
const Color kPlay{0.3f, 0.72f, 0.38f, 1};
const Color kReplay{0.3f, 0.5f, 0.8f, 1};
// Slots built per row. Eight icons of 104 units with gaps of 8 take 888 units, which still fits
// the 940-unit card; a ninth would not.
constexpr int kIconSlots = 8;

// Adds a text line centred on the parent's middle, with `y` measured upwards from there. The width
// of 860 leaves a margin of 40 on each side of a 940-unit card.
engine::Text* Line(Transform& parent, const std::string& name, float y, float height, int fontSize, std::string text = {}) {
    return ui::Label(ui::CentredRect(&parent, name, {0, y}, {860, height}), std::move(text), fontSize);
}

// A card that slides and fades in and out with the panel.
engine::RectTransform* Card(Transform& panel, const std::string& name, bool playOnAwake) {
    // Low on a tall screen, so the introduction camera shows the bird above it; on a short one it
    // moves up as far as it must to stay whole.
    auto* card = ui::CentredRect(&panel, name, {0, -150}, {940, 1200});
    card->keepInsideParent = true;
    ui::Image(card, kCard, engine::Image::Shape::Rounded)->cornerRadius = 40;
    // The card has a group of its own, separate from the one on the panel around it, so the two
    // can hold different alphas.
    card->gameObject().AddComponent<engine::CanvasGroup>();
    auto* anim = card->gameObject().AddComponent<LeanAnim>();
    // True for the introduction and false for the level-complete card, whose slide therefore does
    // not start when its object wakes.
    anim->playOnAwake = playOnAwake;
    anim->delay = 0.1f;
    anim->time = 0.8f;
    anim->offset = {0, 160};
    return card;
}

// Builds both looks of a star on top of each other at full size and hands them to LevelStar as two
// objects. The colours come from the accessibility cues, not from the constants above.
LevelStar* Star(Transform& row, const std::string& name, float x) {
    auto* rect = ui::CentredRect(&row, name, {x, 0}, {150, 150});
    auto* star = rect->gameObject().AddComponent<LevelStar>();
    auto* unfilled = ui::FullRect(rect, "Unfilled");
    ui::Image(unfilled, Accessibility::CueColour(Cue::StarEmpty), engine::Image::Shape::Star);
    auto* filled = ui::FullRect(rect, "Filled");
    ui::Image(filled, Accessibility::CueColour(Cue::StarEarned), engine::Image::Shape::Star);
    star->filled = &filled->gameObject();
    star->unfilled = &unfilled->gameObject();
    return star;
}

// Centres 180 apart with stars 150 wide leave gaps of 30, and the three together span 510 of the
// row's 560 units.
LevelStars* Stars(Transform& card, const std::string& name, float y) {
    auto* row = ui::CentredRect(&card, name, {0, y}, {560, 170});
    LevelStar* s1 = Star(*row, "Star1", -180);
    LevelStar* s2 = Star(*row, "Star2", 0);
    LevelStar* s3 = Star(*row, "Star3", 180);
    auto* stars = row->gameObject().AddComponent<LevelStars>();
    stars->star1 = s1;
    stars->star2 = s2;
    stars->star3 = s3;
    return stars;
}

// A bird on a soft disc, a green tick at the lower right once collected and a gold star at the
// upper right once in the flock.
CollectableBirdIcon* Icon(Transform& parent, const std::string& name, Vector2 offset, float size) {
    auto* rect = ui::CentredRect(&parent, name, offset, {size, size});
    ui::Image(rect, Color{1, 1, 1, 0.1f}, engine::Image::Shape::Circle);
    auto* icon = rect->gameObject().AddComponent<CollectableBirdIcon>();
    auto* bird = ui::Rect(rect, "Bird", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 0.92f, size * 0.92f});
    // No bird is chosen here: the picture starts as an empty white icon shape, reached later
    // through `birdImg`.
    icon->birdImg = ui::Image(bird, Color::white, engine::Image::Shape::Icon);
    // Both marks scale with the icon. At size 104 a mark is about 39.5 wide and its centre lies
    // about 15.2 in from the corner, so it overhangs the disc's square by roughly 4.6 units.
    const float mark = size * 0.38f;
    auto* check = ui::Rect(rect, "Check", {1, 0}, {1, 0}, {-mark / 2.6f, mark / 2.6f}, {mark, mark});
    icon->checkImg = ui::Image(check, Color{0.3f, 0.78f, 0.38f, 1}, engine::Image::Shape::Circle);
    // The tick is a child of the green disc, so it moves with the disc and is deactivated along
    // with it.
    ui::Icon(ui::CentredRect(check, "Tick", {0, 0}, {mark * 0.72f, mark * 0.72f}), "icon_check");
    icon->flockedImg = ui::Image(ui::Rect(rect, "Flocked", {1, 1}, {1, 1}, {-mark / 2.6f, -mark / 2.6f}, {mark, mark}), kGold,
                                 engine::Image::Shape::Star);
    return icon;
}

// A row of icon slots, filled from the left by the level's non-boss birds; the row keeps the
// shown ones centred.
std::vector<engine::Ref<CollectableBirdIcon>> IconRow(Transform& card, const std::string& prefix, float y) {
    auto* row = ui::CentredRect(&card, prefix + "_Birds", {0, y}, {880, 120});
    row->gameObject().AddComponent<engine::LayoutGroup>()->spacing = 8;
    std::vector<engine::Ref<CollectableBirdIcon>> icons;
    // Starting positions match the layout group's spacing: the step of 112 is the 104-unit icon
    // plus the gap of 8. Slot 0 lands at (0 - 3.5) * 112 = -392 and slot 7 at +392. Dividing by
    // 2.f matters, since integer division would give 3 and push the row off centre.
    for (int i = 0; i < kIconSlots; ++i)
        icons.emplace_back(Icon(*row, prefix + "_BirdIcon" + std::to_string(i), {(i - (kIconSlots - 1) / 2.f) * 112, 0}, 104));
    return icons;
}

// Looks at the player's start from ahead and to the side, the bird high in the picture.
engine::GameObject* IntroCamera(engine::GameObject& chaseRoot) {
    auto* go = engine::GameObject::Create("LevelIntro_Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 45;
    // Only a chase with a rig of this name gets a placed camera; otherwise the camera keeps its
    // default position and rotation.
    if (Transform* rig = chaseRoot.transform().Find("Player SplineRig")) {
        const Vector3 target = rig->position();
        // The camera has no parent, so its local position is also its world position. The offset
        // is turned by the rig's rotation, which keeps the view on the same side of the bird
        // whichever way the course starts.
        go->transform().localPosition = target + rig->rotation() * Vector3{3.5f, 1.2f, 7};
        // Aiming 2.2 units below the bird lifts it in the picture. For a level rig the bird ends
        // up about 15 degrees above the centre of the view, leaving the lower part to the card.
        go->transform().LookAt(target - Vector3::up * 2.2f);
    }
    // Switched off at build time, so the camera shows nothing until its object is activated.
    go->SetActive(false);
    return go;
}

// The top of a level card: the level's number, its name and its stars.
struct CardHeader {
    // The field order is part of the contract: Header returns them by position and its callers
    // unpack them by position. Swapping `count` and `name` here alone would still compile, as both
    // are text pointers, and would put each string in the other's place.
    engine::Text* count;
    engine::Text* name;
    LevelStars* stars;
};

// The three parts stack without overlap: the count spans 495 to 565, the name 380 to 490 and the
// stars 185 to 355, below the card's top edge at 600. Both texts start empty. The prefix keeps
// object names distinct between the introduction and the level-complete card.
CardHeader Header(Transform& card, const std::string& prefix) {
    engine::Text* count = Line(card, prefix + "_LevelCount", 530, 70, 44);
    count->color = kGold;
    engine::Text* name = Line(card, prefix + "_LevelName", 435, 110, 76);
    name->fontStyle = engine::FontStyle::Bold;
    return {count, name, Stars(card, prefix + "_Stars", 270)};
}

void AddIntroduction(Transform& canvas, engine::GameObject& chaseRoot) {
    auto* root = ui::FullRect(&canvas, "LevelIntroduction");
    auto* panel = ui::FullScreenGroup(root, "LevelIntroPanel", kShade, 0);
    // The group covers the whole screen, so it must let touches through until the panel is in use.
    panel->blocksRaycasts = false;
    Transform& card = *Card(panel->transform(), "LevelIntro_Card", true);

    const auto [count, name, stars] = Header(card, "LevelIntro");
    engine::Text* line1 = Line(card, "LevelIntro_Line1", 120, 60, 40, "Reach every bird for three stars");
    line1->color = kGold;
    // The level's own line may run to a few lines: it wraps inside the card.
    engine::Text* line2 = Line(card, "LevelIntro_Line2", 20, 130, ui::kMinFontSize);
    line2->color = kSoft;
    auto icons = IconRow(card, "LevelIntro", -135);
    // The boss icon hangs on the card and not in the row, so the row's layout neither moves nor
    // counts it.
    CollectableBirdIcon* boss = Icon(card, "LevelIntro_BossIcon", {0, -300}, 150);
    engine::Button* play = ui::Button(&card, "LevelIntro_PlayButton", "PLAY", {0, -500}, {520, 150}, kPlay, "icon_play");

    // Made after its stars, so that they settle before the panel sets them.
    auto* intro = root->gameObject().AddComponent<LevelIntroductionController>();
    intro->canvasGroup = panel;
    intro->levelName = name;
    intro->levelCount = count;
    intro->line1 = line1;
    intro->line2 = line2;
    intro->playButton = play;
    intro->cam = IntroCamera(chaseRoot);
    // A chase without this virtual camera leaves `introCam` as the controller's own default.
    if (Transform* vcam = chaseRoot.transform().Find("ChaseCamera/CM Intro"))
        intro->introCam = vcam->gameObject().GetComponent<engine::VirtualCamera>();
    intro->bossIcon = boss;
    intro->birdIcons = std::move(icons);
    intro->stars = stars;
}

void AddLevelComplete(Transform& canvas) {
    // Unlike the introduction, the script sits on the same object as the canvas group, so the
    // group, the script and the card below share one panel object.
    auto* panel = ui::FullScreenGroup(&canvas, "LevelCompletePanel", kShade, 0);
    panel->blocksRaycasts = false;
    Transform& card = *Card(panel->transform(), "LevelComplete_Card", false);

    const auto [count, name, stars] = Header(card, "LevelComplete");
    engine::Text* birds = Line(card, "LevelComplete_BirdCount", 130, 80, 52, "{0} of {1} birds");
    // The time and the "New best" label share one row, so they use narrower boxes placed left and
    // right of the middle in place of the full-width Line.
    engine::Text* time = ui::Label(ui::CentredRect(&card, "LevelComplete_Time", {-110, 55}, {400, 60}), "", 42);
    time->color = kSoft;
    engine::Text* best = ui::Label(ui::CentredRect(&card, "LevelComplete_NewBest", {190, 55}, {260, 60}), "New best", 42);
    best->color = kGold;
    best->fontStyle = engine::FontStyle::Bold;
    auto icons = IconRow(card, "LevelComplete", -60);
    CollectableBirdIcon* boss = Icon(card, "LevelComplete_BossIcon", {0, -240}, 150);
    engine::Button* replay =
        ui::Button(&card, "LevelComplete_ReplayButton", "REPLAY", {-220, -490}, {400, 140}, kReplay, "icon_restart");
    engine::Button* next = ui::Button(&card, "LevelComplete_NextLevelButton", "NEXT", {220, -490}, {400, 140}, kPlay, "icon_play");

    auto* complete = panel->gameObject().AddComponent<LevelCompletePanel>();
    complete->canvasGroup = panel;
    complete->levelName = name;
    complete->levelCount = count;
    complete->birdCount = birds;
    complete->runTime = time;
    // Handed over as an object, not a text, so the whole label can be switched on or off.
    complete->newBest = &best->gameObject();
    // Mind the names: `playButton` receives the REPLAY button here, and NEXT goes to
    // `nextLevelButton`.
    complete->playButton = replay;
    complete->nextLevelButton = next;
    complete->bossIcon = boss;
    complete->birdIcons = std::move(icons);
    complete->stars = stars;
}

// After a lost chase: the level, the reason in one line, Retry and Map.
void AddLevelFail(Transform& canvas) {
    auto* panel = ui::FullScreenGroup(&canvas, "LevelFailPanel", kShade, 0);
    panel->blocksRaycasts = false;
    // Built directly and not through Card: it is shorter, 760 against 1200, and has neither a
    // slide animation nor a group of its own.
    auto* card = ui::CentredRect(&panel->transform(), "LevelFail_Card", {0, -150}, {940, 760});
    card->keepInsideParent = true;
    ui::Image(card, kCard, engine::Image::Shape::Rounded)->cornerRadius = 40;
    engine::Text* heading = Line(*card, "LevelFail_Heading", 280, 70, 44, "CHASE LOST");
    heading->color = kGold;
    engine::Text* name = Line(*card, "LevelFail_LevelName", 180, 110, 76);
    name->fontStyle = engine::FontStyle::Bold;
    engine::Text* reason = Line(*card, "LevelFail_Reason", 20, 150, 44);
    reason->color = kSoft;
    engine::Button* retry = ui::Button(card, "LevelFail_RetryButton", "RETRY", {-220, -250}, {400, 140}, kPlay, "icon_restart");
    engine::Button* map = ui::Button(card, "LevelFail_MapButton", "MAP", {220, -250}, {400, 140}, kReplay, "icon_map");

    auto* fail = panel->gameObject().AddComponent<LevelFailPanel>();
    fail->canvasGroup = panel;
    fail->levelName = name;
    fail->reason = reason;
    fail->retryButton = retry;
    fail->mapButton = map;
}

}  // namespace

void AddLevelPanels(engine::GameObject& chaseRoot) {
    // Lives until the function returns, so the fields assigned after each AddComponent are all
    // filled in before the scope closes.
    engine::World::BuildScope scope;
    // Comes before the panels because they ask for icons by name, such as "icon_check" and
    // "icon_play".
    icons::RegisterIcons();
    // Order 50 is higher than the 40 given to the tutorial and wait prompt canvases.
    engine::Canvas* canvas = ui::Canvas(nullptr, "LevelPanels", 50);
    AddIntroduction(canvas->transform(), chaseRoot);
    AddLevelComplete(canvas->transform());
    AddLevelFail(canvas->transform());
}

}  // namespace content

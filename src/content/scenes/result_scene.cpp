// The demo flow's result scene: the last chase's time, birds and rank, then on or replay.
#include "content/level_panels.h"
#include "content/scene_basics.h"
#include "content/ui_kit.h"
#include "levels/level_result_screen.h"

using engine::Color;

namespace content {

namespace {
// Makes one centred text row, left empty here because the result screen component receives the
// returned pointer. The box is 1.6 times the font size high, so size 56 gives 89.6 units.
engine::Text* Line(engine::Transform& parent, const char* name, float y, int fontSize) {
    return ui::Label(ui::CentredRect(&parent, name, {0, y}, {960, fontSize * 1.6f}), "", fontSize);
}
}  // namespace

void BuildResultScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});

    engine::Canvas* canvas = ui::Canvas(nullptr, "ResultCanvas", 10);
    ui::Image(ui::FullRect(&canvas->transform(), "Background"), Color{0.08f, 0.12f, 0.2f, 1});
    // Everything within the 1250-unit safe area, so a landscape window shows it all.
    auto* root = ui::FullRect(&canvas->transform(), "ResultScreen");
    // Top of the column: centred at 540 and 120 high, it reaches 600, inside the 625 that half of
    // the safe area allows.
    ui::Label(ui::CentredRect(root, "Result_Title", {0, 540}, {960, 120}), "LEVEL FINISHED", 80);

    engine::Text* number = Line(*root, "Result_LevelNumber", 420, 56);
    engine::Text* name = Line(*root, "Result_LevelName", 330, 72);
    engine::Text* time = Line(*root, "Result_CompletionTime", 180, 64);
    engine::Text* birds = Line(*root, "Result_BirdsCollected", 80, 56);
    engine::Text* max = Line(*root, "Result_BirdsMax", 0, 40);
    engine::Text* rank = Line(*root, "Result_Rank", -140, 140);
    rank->color = Color{1, 0.8f, 0.25f, 1};
    engine::Button* next = ui::Button(root, "Result_ContinueButton", "CONTINUE", {0, -360}, {560, 150}, Color{0.3f, 0.72f, 0.38f, 1});
    // Lowest item: centred at -520 and 150 high, it ends at -595. Its top at -445 leaves 10 units
    // below the continue button, so moving or enlarging either one needs a fresh sum.
    engine::Button* replay = ui::Button(root, "Result_ReplayButton", "REPLAY", {0, -520}, {560, 150}, Color{0.3f, 0.5f, 0.8f, 1});

    // The labels are assigned only after AddComponent returns, so code that runs during that call
    // can't use them yet.
    auto* screen = root->gameObject().AddComponent<LevelResultScreen>();
    screen->completionTime = time;
    screen->birdsCollected = birds;
    screen->birdsMax = max;
    screen->rank = rank;
    screen->_levelNumberLabel = number;
    screen->_levelNameLabel = name;
    // Both handlers capture this Ref by value and test it before the call, so a click does nothing
    // once it is empty.
    engine::Ref<LevelResultScreen> ref = screen;
    next->onClick.Subscribe(screen, [ref] {
        if (ref) ref->ContinueButtonPressed();
    });
    replay->onClick.Subscribe(screen, [ref] {
        if (ref) ref->OnReplayButtonPressed();
    });
}

}  // namespace content

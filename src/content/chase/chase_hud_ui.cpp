// The chase's HUD below the chase (so it shows with the chase, not over the level's introduction):
//
//   Chase/ChaseHUDCanvas           Canvas, ChaseHUD
//     BirdCounter                  top left: a rounded pill with the flock icon and "<n> / <total>"
//       BirdCount, JoinedPop       the count; "+1" rising when a bird joins
//     Progress                     top middle: the course flown, a filled bar
//       ProgressFill
//     StunCue                      CanvasGroup: red tint, "STUNNED" and the bar of the stun left
//       StunTint, StunLabel, StunBarBack/StunBar
//     TrickBanner                  CanvasGroup: the trick's name, big, in the sky above the bird
#include "chase/chase_hud.h"
#include "content/chase/chase_effects.h"
#include "content/ui_kit.h"
#include "ui/accessibility.h"
#include "platform/core/game_object.h"
#include "platform/ui/shadow.h"

namespace content::chase {

namespace {

using engine::Color;
using engine::Vector2;

const Color kGlass{0.08f, 0.12f, 0.2f, 0.55f};
const Color kGold{1, 0.84f, 0.3f, 1};

engine::Text* ShadowedLabel(engine::RectTransform* rect, std::string text, int size, Color color) {
    auto* label = ui::Label(rect, std::move(text), size, color);
    label->raycastTarget = false;
    label->fontStyle = engine::FontStyle::Bold;
    label->gameObject().AddComponent<engine::Shadow>()->effectDistance = {4, -4};
    return label;
}

engine::Image* Filled(engine::RectTransform* rect, Color color) {
    auto* image = ui::Image(rect, color, engine::Image::Shape::Rounded);
    image->cornerRadius = rect->sizeDelta.y * 0.5f;
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    image->raycastTarget = false;
    return image;
}

engine::CanvasGroup* Group(engine::RectTransform* rect) {
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    return group;
}

}  // namespace

void BuildChaseHud(engine::GameObject& chase) {
    engine::Canvas* canvas = ui::Canvas(&chase.transform(), "ChaseHUDCanvas", 35);
    engine::Transform* root = &canvas->transform();
    auto* hud = canvas->gameObject().AddComponent<ChaseHUD>();

    // Top left, in the pause button's row; the course bar below it.
    // Hung from the window's top edge, so every window shape shows it where the phone does.
    auto* counter = ui::Rect(root, "BirdCounter", {0, 1}, {0, 1}, {210, -240}, {330, 130});
    auto* pill = ui::Image(counter, kGlass, engine::Image::Shape::Rounded);
    pill->cornerRadius = 65;
    pill->raycastTarget = false;
    ui::Icon(ui::CentredRect(&counter->transform(), "BirdIcon", {-100, 0}, {90, 90}), "icon_flock")->raycastTarget = false;
    hud->birdCount = ShadowedLabel(ui::CentredRect(&counter->transform(), "BirdCount", {45, 0}, {200, 110}), "0 / 0", 64,
                                   Color::white);
    hud->joinedPop = ShadowedLabel(ui::CentredRect(&counter->transform(), "JoinedPop", {230, 0}, {140, 90}), "+1", 60, Accessibility::CueShade(Cue::StarEarned, kGold));
    hud->counter = counter;

    auto* progress = ui::Rect(root, "Progress", {0.5f, 1}, {0.5f, 1}, {0, -350}, {560, 24});
    auto* back = ui::Image(progress, kGlass, engine::Image::Shape::Rounded);
    back->cornerRadius = 13;
    back->raycastTarget = false;
    hud->progressFill = Filled(ui::FullRect(&progress->transform(), "ProgressFill"), Accessibility::CueShade(Cue::Contrail, Color{0.55f, 0.9f, 1, 0.95f}));
    hud->progressFill->fillAmount = 0;

    auto* stun = ui::FullRect(root, "StunCue");
    hud->stunGroup = Group(stun);
    auto* tint = ui::Image(ui::FullRect(&stun->transform(), "StunTint"), Accessibility::CueShade(Cue::Hazard, Color{0.9f, 0.1f, 0.05f, 0.3f}));
    tint->useGradient = true;  // strongest at the bottom, where the bird is
    tint->gradientEnd = Accessibility::CueShade(Cue::Hazard, Color{0.9f, 0.1f, 0.05f, 0.08f});
    tint->raycastTarget = false;
    ShadowedLabel(ui::Rect(&stun->transform(), "StunLabel", {0.5f, 1}, {0.5f, 1}, {0, -620}, {700, 110}), "STUNNED", 76,
                  Color{1, 0.85f, 0.8f, 1});
    auto* barBack = ui::Rect(&stun->transform(), "StunBarBack", {0.5f, 1}, {0.5f, 1}, {0, -700}, {420, 28});
    auto* barBackImage = ui::Image(barBack, kGlass, engine::Image::Shape::Rounded);
    barBackImage->cornerRadius = 14;
    barBackImage->raycastTarget = false;
    hud->stunBar = Filled(ui::FullRect(&barBack->transform(), "StunBar"), Accessibility::CueShade(Cue::Hazard, Color{1, 0.45f, 0.35f, 1}));

    auto* trick = ui::Rect(root, "TrickBanner", {0.5f, 1}, {0.5f, 1}, {0, -500}, {900, 150});
    hud->trickGroup = Group(trick);
    hud->trickBanner = ShadowedLabel(ui::FullRect(&trick->transform(), "TrickBannerText"), "", 92, Accessibility::CueShade(Cue::Boost, kGold));
}

}  // namespace content::chase

// The tutorial overlays of the first forest levels and of the second canyon level.
#include "content/onboarding_panels.h"

#include <algorithm>
#include <vector>

#include "chase/chase_wild_bird.h"
#include "chase/chaser_player.h"
#include "chase/wait_prompt.h"
#include "content/ui_kit.h"
#include "ui/accessibility.h"
#include "onboarding/canyon2_onboarding.h"
#include "onboarding/forest1_onboarding.h"
#include "onboarding/forest2_onboarding.h"
#include "onboarding/onboarding_contrail_arrows.h"
#include "onboarding/onboarding_cursor.h"
#include "onboarding/tutorial_thumb.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/services/localization.h"
#include "ui/binding_hint.h"

using engine::Color;
using engine::Transform;
using engine::Vector2;

namespace content {

namespace {

const Color kCard{0.06f, 0.1f, 0.16f, 0.82f};
const Color kHint{1, 1, 1, 0.85f};
const Color kArrow{1, 0.85f, 0.3f, 1};
constexpr float kTimeWarpSpeed = 4;  // the freeze comes in within a fraction of a second

// Translates at the moment of the call. Labels built from the result hold a plain string, so they
// keep the language that was current when the panel was built.
std::string Text(const char* term) { return engine::Localization::Current().Translate(term); }

// A card low on the screen with a headline and a line of control hints, in a fading group.
engine::CanvasGroup* Panel(Transform& canvas, const std::string& name, const char* headline, const char* keys) {
    // `name` is also the stem of the child names: the card, headline and hint get the suffixes
    // "Card", "Text" and "Keys". AddWaitPrompt finds its labels again by these names.
    auto* panel = ui::FullRect(&canvas, name);
    auto* group = panel->gameObject().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;  // the thumb goes through to the steering
    auto* card = ui::CentredRect(panel, name + "Card", {0, -620}, {980, 360});
    card->keepInsideParent = true;  // a short window shows it whole, a little higher
    ui::Image(card, kCard, engine::Image::Shape::Rounded)->cornerRadius = 36;
    // Long lines wrap inside the card: the headline over its control hints.
    ui::Label(ui::CentredRect(card, name + "Text", {0, 60}, {920, 150}), Text(headline), 54)->fontStyle = engine::FontStyle::Bold;
    engine::Text* hint = ui::Label(ui::CentredRect(card, name + "Keys", {0, -90}, {920, 130}), Text(keys), 38, kHint);
    // After a key or a button, the hint names that device's keys as they are bound now.
    auto* bound = hint->gameObject().AddComponent<BindingHint>();
    bound->text = hint;
    // Keeps the translated pointer wording, so that it is still at hand after the hint has been
    // replaced by one naming keys.
    bound->pointerText = hint->text;
    // The variant's term is derived from the hint's: "Onboarding_Swipe_Keys" looks for
    // "Onboarding_Swipe_Keys_Bound". Where no such term exists, the template is left unset.
    const std::string boundTerm = std::string(keys) + "_Bound";
    if (engine::Localization::Current().Has(boundTerm)) bound->boundTemplate = Text(boundTerm.c_str());
    return group;
}

engine::Image* Arrow(Transform& parent, const std::string& name, float x, bool pointsLeft) {
    auto* rect = ui::CentredRect(&parent, name, {x, 0}, {160, 160});
    // The shape is drawn pointing right; half a turn in the screen plane makes the left arrow from
    // the same picture.
    if (pointsLeft) rect->localRotation = engine::Quaternion::Euler(0, 0, 180);
    return ui::Image(rect, Accessibility::CueShade(Cue::Arrow, kArrow), engine::Image::Shape::Arrow);
}

// Creates the controller on first use and finds it by name in the world's assets afterwards, so
// building the tutorial again in the same world shares one controller and adds no second layer or
// state.
const engine::AnimatorController* DragHintController() {
    auto& assets = engine::World::current().assets();
    if (auto* c = assets.Find<engine::AnimatorController>("OnboardingDragHint")) return c;
    auto* c = assets.Create<engine::AnimatorController>("OnboardingDragHint");
    c->AddLayer("Base").AddState("Drag", 1.5f, true);
    return c;
}

// The thumb lesson: the hint, side arrows and the thumb marker that follows the pointer.
engine::CanvasGroup* ThumbPanel(Transform& canvas, engine::Image*& left, engine::Image*& right,
                                OnboardingCursor*& cursor, engine::Animator*& hint) {
    // The same string serves as the object's name and as the headline's translation term, so
    // renaming one means changing both arguments with care. The arrows, cursor and animator made
    // below go back through the reference parameters.
    engine::CanvasGroup* group = Panel(canvas, "Onboarding_Thumb", "Onboarding_Thumb", "Onboarding_Thumb_Keys");
    Transform& panel = group->transform();
    left = Arrow(panel, "Onboarding_LeftArrow", -380, true);
    right = Arrow(panel, "Onboarding_RightArrow", 380, false);

    auto* marker = ui::CentredRect(&panel, "Onboarding_Cursor", {0, -200}, {180, 180});
    cursor = marker->gameObject().AddComponent<OnboardingCursor>();
    cursor->lockY = true;
    auto* ring = ui::Image(ui::FullRect(marker, "Ring"), Color{1, 1, 1, 0.3f}, engine::Image::Shape::Circle);
    auto* center = ui::Image(ui::CentredRect(marker, "Center", {0, 0}, {90, 90}), Color{1, 1, 1, 0.2f},
                             engine::Image::Shape::Circle);
    cursor->ring = ring;
    cursor->center = center;
    hint = marker->gameObject().AddComponent<engine::Animator>(DragHintController());
    // A real drag across the screen dims the side arrows: the player has got the idea.
    auto* thumb = marker->gameObject().AddComponent<Tutorial_Thumb>();
    thumb->_triggerCharge = 300;
    // The callback outlives this function, so it captures references that can be tested, not the
    // raw pointers; an arrow that is gone by then is skipped.
    engine::Ref<engine::Image> leftRef = left, rightRef = right;
    thumb->_action.Subscribe(thumb, [leftRef, rightRef] {
        // Each trigger takes 0.05 off both arrows, down to a floor of 0.25 so that they never
        // vanish. An arrow starting at alpha 1 reaches the floor after 15 triggers.
        for (const auto& arrow : {leftRef, rightRef})
            if (arrow) arrow->color.a = std::max(0.25f, arrow->color.a - 0.05f);
    });
    return group;
}

engine::CanvasGroup* DraftingPanel(Transform& canvas, ChaserPlayer* player) {
    engine::CanvasGroup* group =
        Panel(canvas, "Onboarding_Drafting", "Onboarding_Drafting", "Onboarding_Drafting_Keys");
    auto* holder = ui::CentredRect(&group->transform(), "Onboarding_ContrailArrows", {0, 0}, {1000, 200});
    auto* arrows = holder->gameObject().AddComponent<OnboardingContrailArrows>();
    arrows->player = player;
    // One pass per side: `left` picks the name, the sign of the offset, the direction and the
    // field that receives the group.
    for (bool left : {true, false}) {
        engine::Image* arrow = Arrow(*holder, left ? "ContrailArrowLeft" : "ContrailArrowRight", left ? -400 : 400, left);
        // Each arrow has its own group, so one side can be shown without the other. Both start
        // invisible.
        auto* arrowGroup = arrow->gameObject().AddComponent<engine::CanvasGroup>();
        arrowGroup->alpha = 0;
        (left ? arrows->leftArrow : arrows->rightArrow) = arrowGroup;
    }
    return group;
}

// With rings, a further line goes just above the card: it spans -415 to -305 while the card's top
// edge is at -440. Forest_1 asks for it and Forest_2 does not.
engine::CanvasGroup* SwipePanel(Transform& canvas, bool withRings) {
    engine::CanvasGroup* group = Panel(canvas, "Onboarding_Swipe", "Onboarding_Swipe", "Onboarding_Swipe_Keys");
    if (withRings)
        ui::Label(ui::CentredRect(&group->transform(), "Onboarding_RingText", {0, -360}, {920, 110}),
                  Text("Onboarding_SmokeRing"), 40, kHint);
    return group;
}

// The wild bird that shows up first: the lowest bird number among the chase's wild birds.
ChaseWildBird* FirstWildBird(engine::GameObject& chaseRoot) {
    // The argument takes in inactive objects too, which matters because the chase may be switched
    // off while its overlays are built.
    std::vector<ChaseWildBird*> birds = chaseRoot.GetComponentsInChildren<ChaseWildBird>(true);
    // With equal numbers the bird found first wins. An empty list yields the end iterator, which
    // the return below turns into null.
    auto first = std::min_element(birds.begin(), birds.end(),
                                  [](auto* a, auto* b) { return a->birdIdNum < b->birdIdNum; });
    return first == birds.end() ? nullptr : *first;
}

}  // namespace

bool AddOnboarding(engine::GameObject& chaseRoot, const std::string& sceneName) {
    // Returns before anything is created. This list and the branches below belong together: the
    // last branch has no test of its own, so a name added only here would get the canyon tutorial.
    if (sceneName != "Forest_1" && sceneName != "Forest_2" && sceneName != "Canyon_2") return false;
    engine::World::BuildScope scope;
    // May be null when the chase has no player; the scripts are then given null, and only the
    // boost data below needs a test because it is read from the player.
    ChaserPlayer* player = chaseRoot.GetComponentInChildren<ChaserPlayer>(true);
    engine::GameObject* root = engine::GameObject::Create("Onboarding", &chaseRoot.transform());
    Transform& canvas = ui::Canvas(&root->transform(), "OnboardingCanvas", 40)->transform();

    if (sceneName == "Forest_1") {
        auto* script = root->AddComponent<Forest1Onboarding>();
        engine::Image *left = nullptr, *right = nullptr;
        OnboardingCursor* cursor = nullptr;
        engine::Animator* hint = nullptr;
        // Must run before the four assignments further down, since this call fills the locals they
        // copy.
        script->pt1 = ThumbPanel(canvas, left, right, cursor, hint);
        script->pt2 = DraftingPanel(canvas, player);
        script->pt3 = SwipePanel(canvas, true);
        script->leftArrow = left;
        script->rightArrow = right;
        script->onboardingCursor = cursor;
        script->pt1animation = hint;
        script->firstBird = FirstWildBird(chaseRoot);
        script->chaserPlayer = player;
    } else if (sceneName == "Forest_2") {
        auto* script = root->AddComponent<Forest2Onboarding>();
        // Only the swipe step is built for this scene, stored in `pt3` as in Forest_1.
        script->pt3 = SwipePanel(canvas, false);
        script->timeWarpSpeed = kTimeWarpSpeed;
        script->firstBird = FirstWildBird(chaseRoot);
        script->chaserPlayer = player;
    } else {
        auto* script = root->AddComponent<Canyon2Onboarding>();
        script->pt4 = Panel(canvas, "Onboarding_Directional", "Onboarding_Directional", "Onboarding_Directional_Keys");
        script->timeWarpSpeed = kTimeWarpSpeed;
        script->chaserPlayer = player;
        if (player) script->_boostData = player->_boostDataSO;
    }
    return true;
}

// Reuses the tutorial's card with its own script. The prompt's object hangs below the chase root,
// so it is inactive whenever the chase is.
void AddWaitPrompt(engine::GameObject& chaseRoot) {
    engine::World::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create("WaitPrompt", &chaseRoot.transform());
    Transform& canvas = ui::Canvas(&root->transform(), "WaitPromptCanvas", 40)->transform();
    auto* prompt = root->AddComponent<WaitPrompt>();
    engine::CanvasGroup* group = Panel(canvas, "WaitPrompt_Panel", "WaitPrompt_SwipeAny", "WaitPrompt_KeysAny");
    // Starts invisible, and stays so until something raises the group's alpha.
    group->alpha = 0;
    prompt->group = group;
    // Panel returns only the group, so the labels are looked up by the names it built, here
    // "WaitPrompt_Panel" plus "Card", "Text" and "Keys". The results are used directly, so a
    // change to those suffixes has to be made here as well.
    Transform* card = group->transform().Find("WaitPrompt_PanelCard");
    prompt->headline = card->Find("WaitPrompt_PanelText")->GetComponent<engine::Text>();
    prompt->keys = card->Find("WaitPrompt_PanelKeys")->GetComponent<engine::Text>();
    // The holder spans -400 to -200, which puts the arrows just above the card's top edge at -440.
    auto* arrows = ui::CentredRect(&group->transform(), "WaitPrompt_Arrows", {0, -300}, {1000, 200});
    // The prompt receives the arrows' objects and not their images, so each side can be switched
    // on or off as a whole.
    prompt->leftArrow = &Arrow(*arrows, "WaitPrompt_LeftArrow", -380, true)->gameObject();
    prompt->rightArrow = &Arrow(*arrows, "WaitPrompt_RightArrow", 380, false)->gameObject();
}

}  // namespace content

// The cutscenes: a flock of birds crosses a forest valley in front of a still camera while a line
// of text fades in, then the scene's next level loads. A timeline drives the flight and the line;
// SimpleCutscene watches it, LoadNextLevelDelay moves on when it is over, and CutsceneSkip lets a
// click, a tap, Space or Return leave early.
//
//   CutsceneTimeline        TimelinePlayer, SimpleCutscene
//   Cutscene                CutsceneSkip, LoadNextLevelDelay
//   CutsceneFlock           the birds, in a V; the timeline's "flight" track moves it
//   CutsceneCanvas          the closing line ("line" shows it, "lineAlpha" fades it) and the skip
//                           hint ("hint")
#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "content/world/biome_look.h"
#include "content/world/terrain.h"
#include "content/world/terrain_style.h"
#include "flight/flying_bird_animator.h"
#include "levels/bird_data.h"
#include "levels/cutscene_skip.h"
#include "levels/scene_loaders.h"
#include "levels/simple_cutscene.h"
#include "levelselect/player_ls_flock.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

using engine::GameObject;
using engine::Vector3;

namespace content {

namespace {

constexpr float kFlightHeight = 34;
const Vector3 kCamera{0, kFlightHeight + 0.5f, -16};
constexpr int kMostBirds = 40;  // every bird of the game fits

// One cutscene: which birds fly, where to, what the line says and how long it all takes.
struct Cutscene {
    std::string name;
    std::function<std::vector<const BirdData*>()> birds;
    std::function<std::string(size_t birds)> line;  // the closing line for so many birds
    float seconds = 10;
    Vector3 from, to;  // the flock's path, in front of the camera at the origin's side
    float lineFrom = 3;   // when the line starts to fade in
};

// Behind the leader the birds fall back in two wings, one above and one below, as the camera sees
// them from the side: each row further back, wider apart and a little nearer or further away.
Vector3 VSlot(int index) {
    if (index == 0) return Vector3::zero;
    const int row = (index + 1) / 2;
    const float side = index % 2 == 1 ? -1.f : 1.f;
    return {side * 0.8f * static_cast<float>(row), side * 0.55f * static_cast<float>(row), -1.35f * static_cast<float>(row)};
}

void AddBird(GameObject& flock, const BirdData& kind, int index) {
    GameObject* bird = GameObject::Create("CutsceneBird" + std::to_string(index), &flock.transform());
    bird->transform().localPosition = VSlot(index);
    auto* animator = bird->AddComponent<engine::Animator>();
    animator->SetController(birds::BirdAnimatorController());
    birds::BuildBirdModel(&bird->transform(), kind);
    bird->AddComponent<FlyingBirdAnimator>()->SetAnimator(animator);
}

// Builds the flock when the scene starts: the outro's birds come from the save, which the host may
// load only as this scene is built.
class CutsceneFlockBuilder : public engine::Behaviour {
public:
    std::function<std::vector<const BirdData*>()> birds;
    std::function<std::string(size_t)> lineFor;
    engine::Ref<engine::Text> line;

    void Start() override {
        const std::vector<const BirdData*> kinds = birds ? birds() : std::vector<const BirdData*>{};
        if (line && lineFor) line->text = lineFor(kinds.size());
        const size_t count = std::min<size_t>(kinds.size(), kMostBirds);
        BirdData plain;  // a lone songbird when nobody has joined yet
        if (count == 0) AddBird(gameObject(), plain, 0);
        for (size_t i = 0; i < count; ++i) AddBird(gameObject(), *kinds[i], static_cast<int>(i));
    }
};

// The flight, the line fading in and the skip hint; one asset per cutscene, made once a run.
const engine::TimelineAsset* Timeline(const Cutscene& c) {
    auto& assets = engine::World::current().assets();
    const std::string name = c.name + "_Timeline";
    if (auto* made = assets.Find<engine::TimelineAsset>(name)) return made;
    auto* timeline = assets.Create<engine::TimelineAsset>(name);
    timeline->AddFloatTrack("flight").Key(0, 0).Key(c.seconds - 0.5f, 1);
    timeline->AddActivationTrack("line").Clip(c.lineFrom, c.seconds);
    timeline->AddFloatTrack("lineAlpha").Key(c.lineFrom, 0).Key(c.lineFrom + 1.2f, 1).Key(c.seconds, 1);
    timeline->AddActivationTrack("hint").Clip(0, c.seconds - 0.5f);
    timeline->fixedDuration = c.seconds;
    return timeline;
}

void BuildCutscene(const Cutscene& c) {
    AddSceneBasics();
    // The camera hangs in the valley and watches the birds cross it; the hills close it off behind.
    AddMainCamera(kCamera, kCamera + Vector3{0, 1.2f, 16});

    world::TerrainStyle style = world::TerrainStyle::Forest();
    style.extent = 140;
    style.corridorWidth = 70;
    world::ApplyBiomeLook(style);
    world::BuildTerrain(style, {{-220, kFlightHeight - 3, 6}, {0, kFlightHeight - 3, 8}, {220, kFlightHeight - 3, 6}}, 21);

    GameObject* flock = GameObject::Create("CutsceneFlock");
    const Vector3 heading = (c.to - c.from).normalized();
    flock->transform().localPosition = c.from;
    flock->transform().localRotation = engine::Quaternion::LookRotation(heading, Vector3::up);
    auto* builder = flock->AddComponent<CutsceneFlockBuilder>();
    builder->birds = c.birds;
    builder->lineFor = c.line;

    auto* canvas = ui::Canvas(nullptr, "CutsceneCanvas", 10);
    auto* lineRect = ui::CentredRect(&canvas->transform(), "CutsceneLine", {0, 640}, {960, 300});
    auto* lineGroup = lineRect->gameObject().AddComponent<engine::CanvasGroup>();
    lineGroup->alpha = 0;
    lineGroup->blocksRaycasts = false;
    engine::Text* line = ui::Label(lineRect, "", 64);
    line->fontStyle = engine::FontStyle::Bold;
    builder->line = line;

    auto* root = GameObject::Create("CutsceneTimeline");
    auto* hintRect = ui::CentredRect(&canvas->transform(), "CutsceneSkipHint", {0, -860}, {700, 80});
    ui::Label(hintRect, "Tap or press Space to skip", 36, engine::Color{0.85f, 0.9f, 0.95f, 0.7f});

    auto* player = root->AddComponent<engine::TimelinePlayer>(Timeline(c));
    engine::Ref<GameObject> flockRef = flock;
    const Vector3 from = c.from, to = c.to;
    player->BindFloat("flight", [flockRef, from, to](float t) {
        if (flockRef) flockRef->transform().localPosition = Vector3::Lerp(from, to, t);
    });
    player->BindActivation("line", &lineRect->gameObject());
    player->BindActivation("hint", &hintRect->gameObject());
    engine::Ref<engine::CanvasGroup> groupRef = lineGroup;
    player->BindFloat("lineAlpha", [groupRef](float a) {
        if (groupRef) groupRef->alpha = a;
    });
    // The timeline's object switches itself off at the end; the move to the next scene lives apart,
    // so that its wait is not stopped with it.
    root->AddComponent<SimpleCutscene>();
    auto* next = GameObject::Create("Cutscene");
    next->AddComponent<CutsceneSkip>();
    next->AddComponent<LoadNextLevelDelay>()->delay = c.seconds;
}

// Kinds of the catalogue once each, bosses left out: the wild flock of the demo.
std::function<std::vector<const BirdData*>()> CatalogueFlock(size_t most) {
    return [most] {
        std::vector<const BirdData*> kinds;
        for (const BirdData* kind : engine::World::current().assets().FindAll<BirdData>())
            if (!kind->isBoss) kinds.push_back(kind);
        if (kinds.size() > most) kinds.resize(most);
        return kinds;
    };
}

// The flock the player gathered, in the order the flock viewer stands it.
std::vector<const BirdData*> GatheredFlock() {
    std::vector<const BirdData*> kinds;
    for (BirdData* kind : PlayerLSFlock::CollectedBirds()) kinds.push_back(kind);
    return kinds;
}

std::string FlockLine(size_t birds) {
    if (birds == 0) return "Home at last.\nThank you for playing!";
    if (birds == 1) return "You and your friend fly home together.\nThank you for playing!";
    return "Your flock of " + std::to_string(birds) + " birds flies home together.\nThank you for playing!";
}

}  // namespace

void BuildOutroScene(engine::Scene) {
    Cutscene c;
    c.name = "Outro";
    c.birds = GatheredFlock;
    c.line = FlockLine;
    c.seconds = 11;
    c.from = {-9, kFlightHeight, -2};
    c.to = {40, kFlightHeight + 2.5f, 0};
    BuildCutscene(c);
}

void BuildDemoIntroScene(engine::Scene) {
    Cutscene c;
    c.name = "DemoIntro";
    c.birds = CatalogueFlock(7);
    c.line = [](size_t) { return std::string("A wild flock passes over the forest.\nCatch up with it!"); };
    c.seconds = 6;
    c.from = {-9, kFlightHeight, -2};
    c.to = {22, kFlightHeight + 2, 0};
    c.lineFrom = 1.5f;
    BuildCutscene(c);
}

void BuildDemoLoseScene(engine::Scene) {
    Cutscene c;
    c.name = "DemoLose";
    c.birds = CatalogueFlock(5);
    c.line = [](size_t) { return std::string("The birds got away."); };
    c.seconds = 5;
    // Away from the camera, into the distance.
    c.from = {0, kFlightHeight - 1, -8};
    c.to = {6, kFlightHeight + 9, 80};
    c.lineFrom = 1;
    BuildCutscene(c);
}

}  // namespace content

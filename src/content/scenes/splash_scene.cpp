// The boot scene: the game's name over the title's dusk, the first picture of every run, and the
// booter that moves on to the title.
//
//   SplashCanvas
//     SplashBackdrop: the sky, warming towards the horizon
//     SplashName, SplashTagline, SplashFlock (three birds over the name)
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "framework/zorlan_singletons.h"
#include "platform/ui/shadow.h"
#include "ui/block_pause_menu.h"

namespace content {

void BuildSplashScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 2, -10}, {0, 2, 0});

    // Over the host's menus (the pause button would show through), under its fades.
    auto* canvas = ui::Canvas(nullptr, "SplashCanvas", 950);
    canvas->gameObject().AddComponent<BlockPauseMenu>();
    auto* sky = ui::Image(ui::FullRect(&canvas->transform(), "SplashBackdrop"), engine::Color{0.93f, 0.58f, 0.45f, 1});
    sky->useGradient = true;
    sky->gradientEnd = engine::Color{0.12f, 0.2f, 0.4f, 1};
    sky->raycastTarget = false;

    engine::Transform* area = &canvas->transform();
    const engine::Vector2 middle{0.5f, 0.55f};
    auto* name = ui::Label(ui::Rect(area, "SplashName", middle, middle, {0, 0}, {1000, 220}), "<b>Flockchase</b>", 160);
    name->gameObject().AddComponent<engine::Shadow>()->effectDistance = {6, -7};
    ui::Label(ui::Rect(area, "SplashTagline", middle, middle, {0, -135}, {1000, 80}), "Chase the wild flock. Bring them home.",
              46, engine::Color{0.93f, 0.9f, 0.86f, 1});
    const struct {
        engine::Vector2 offset;
        float size;
    } flock[] = {{{-150, 190}, 110}, {{0, 235}, 140}, {{150, 190}, 110}};
    for (const auto& bird : flock)
        ui::Icon(ui::Rect(area, "SplashFlock", middle, middle, bird.offset, {bird.size, bird.size}), "icon_flock",
                 engine::Color{0.1f, 0.12f, 0.2f, 0.8f});

    engine::GameObject::Create("Booter")->AddComponent<ZorlanBooter>();
}

}  // namespace content

// The spine's managers on the persistent host: time scales, levels, save, catalogue, loader,
// the material library, fader and analytics.
#include "analytics/analytics_man.h"
#include "content/host.h"
#include "content/ui_kit.h"
#include "framework/time_man.h"
#include "hazards/material_lib.h"
#include "levels/bird_data_man.h"
#include "levels/level_loader.h"
#include "levels/save_man.h"
#include "levels/screen_fader.h"
#include "levels/zorlan_levels.h"
#include "platform/core/world.h"

namespace content {

// Hangs the spine on two children of the host root: a "Managers" object carrying one component per
// manager, and the canvas for the fades. Both `datas` lists are filled from the current World's
// assets during this call, so the levels and bird kinds have to be registered before it.
void AddSpineManagers(engine::GameObject& hostRoot) {
    auto& assets = engine::World::current().assets();
    auto* managers = engine::GameObject::Create("Managers", &hostRoot.transform());
    managers->AddComponent<TimeMan>();
    managers->AddComponent<ZorlanLevels>()->datas = assets.FindAll<ZorlanLevel>();
    managers->AddComponent<SaveMan>();
    managers->AddComponent<BirdDataMan>()->datas = assets.FindAll<BirdData>();
    managers->AddComponent<LevelLoader>();
    managers->AddComponent<MaterialLib>();
    managers->AddComponent<AnalyticsMan>();

    // The fades sit above every other canvas.
    auto* canvas = ui::Canvas(&hostRoot.transform(), "FadeCanvas", 1000);
    auto* fader = canvas->gameObject().AddComponent<ScreenFader>();
    auto* black = ui::FullScreenGroup(&canvas->transform(), "BlackFade", engine::Color::black, 1);
    auto* white = ui::FullScreenGroup(&canvas->transform(), "WhiteFade", engine::Color::white, 0);
    // A full-screen group on the topmost canvas would otherwise take the taps meant for the
    // screens below it, even while it is invisible.
    black->blocksRaycasts = false;
    white->blocksRaycasts = false;
    // The fader is added before its two groups exist, so they are handed to it here.
    fader->_blackFadeOutGroup = black;
    fader->_whiteFadeInGroup = white;
}

}  // namespace content

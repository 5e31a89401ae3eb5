/*
 * Sets up the persistent host that carries the game's managers across scenes, and resets shared
 * state whenever the active scene changes. Awake claims the registry, fills it, loads the save and
 * sets up the display; Start then subscribes to scene changes and runs the per-scene reset once by
 * hand. A loader creates the host from a template if none exists yet, and a booter moves from the
 * boot scene to the next level, with or without a splash.
 */
#include "framework/zorlan_singletons.h"

#include "analytics/analytics_man.h"
#include "audio/audio_man.h"
#include "chase/boss_bird_ui.h"
#include "chase/fart_zone_ui.h"
#include "flock/bird_flock_counter.h"
#include "framework/time_man.h"
#include "haptics/haptic_man.h"
#include "hazards/material_lib.h"
#include "input/veltra_service_status_menu.h"
#include "levels/bird_data_man.h"
#include "levels/level_loader.h"
#include "levels/loading_screen.h"
#include "levels/save_man.h"
#include "levels/screen_fader.h"
#include "levels/zorlan_levels.h"
#include "platform/core/display_settings.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "ui/black_panel.h"
#include "ui/letterboxer.h"
#include "ui/pause_menu.h"
#include "ui/settings_menu_panel.h"
#include "ui/ui_pop_system.h"

namespace {
// Sets one registry property from the host's hierarchy and, when nothing is found, appends its
// name to the shared list. The separator goes in only before later names, so two misses read
// "audioMan, haptic".
template <class T>
void Fill(engine::GameObject& root, engine::Ref<T>& property, const char* name, std::string& missing) {
    property = root.GetComponentInChildren<T>(true);
    if (!property) missing += std::string(missing.empty() ? "" : ", ") + name;
}
}  // namespace

void ZorlanSingletons::Awake() {
    if (main.get()) {
        // A second host removes itself; the first one and its managers stay as they are.
        engine::Destroy(&transform().root().gameObject());
        return;
    }
    main = this;
    // Must come before the save is loaded, since saveMan is null until this search has set it.
    PopulateComponents();
    if (saveMan) saveMan->LoadFromDisk();
    engine::DontDestroyOnLoad(&transform().root().gameObject());
    SetScreenRes();
    HapticMan::Clear();
}

// Searches from the root, so a manager may sit anywhere in the host's hierarchy. A missing one
// leaves its property null and is reported in a single warning, which is why users of these
// properties test them first.
void ZorlanSingletons::PopulateComponents() {
    engine::GameObject& root = transform().root().gameObject();
    std::string missing;
    Fill(root, audioMan, "audioMan", missing);
    Fill(root, flockCounter, "flockCounter", missing);
    Fill(root, screenFader, "screenFader", missing);
    Fill(root, levelLoader, "levelLoader", missing);
    Fill(root, uiPopUps, "uiPopUps", missing);
    Fill(root, pauseMenu, "pauseMenu", missing);
    Fill(root, haptic, "haptic", missing);
    Fill(root, saveMan, "saveMan", missing);
    Fill(root, birdDataMan, "birdDataMan", missing);
    Fill(root, levelMan, "levelMan", missing);
    Fill(root, materialLib, "materialLib", missing);
    Fill(root, fartZoneUI, "fartZoneUI", missing);
    Fill(root, bossBirdUI, "bossBirdUI", missing);
    Fill(root, settings, "settings", missing);
    Fill(root, blackPanel, "blackPanel", missing);
    Fill(root, letterboxer, "letterboxer", missing);
    Fill(root, analytics, "analytics", missing);
    Fill(root, veltraServiceStatusMenu, "veltraServiceStatusMenu", missing);
    Fill(root, loadingScreen, "loadingScreen", missing);
    if (!missing.empty()) engine::Debug::LogWarning("The persistent host has no manager for: " + missing);
}

void ZorlanSingletons::Start() {
    // The event reports only later changes, so the scene already active gets its reset from the
    // direct call below.
    engine::SceneManager::activeSceneChanged().Subscribe(
        this, [this](engine::Scene previous, engine::Scene next) { OnActiveSceneChanged(previous, next); });
    RunOnLoadForCurrentScene();
}

void ZorlanSingletons::OnActiveSceneChanged(engine::Scene previous, engine::Scene) {
    // Logs the scene being left, not the one being entered.
    AnalyticsMan::LogScreen(previous.name());
    RunOnLoadForCurrentScene();
}

// A missing loader or fader counts as idle, so it never blocks pausing.
bool ZorlanSingletons::CanPause() const {
    return !(levelLoader && levelLoader->loading()) && !(screenFader && screenFader->fading());
}

void ZorlanSingletons::RunOnLoadForCurrentScene() {
    if (uiPopUps) uiPopUps->DeactivateMenus();
    ZorlanLevel* current = ZorlanLevels::GetCurrent();
    if (current && audioMan) {
        // An id that matches no track starts nothing, just like autoPlayMusic being off; an empty
        // ambience likewise requests no crossfade.
        if (current->autoPlayMusic)
            if (MusicTrack* track = MusicTrack::GetById(current->music)) AudioMan::PlayMusic(track);
        if (!current->ambience.empty()) audioMan->ambiencePlayer.Crossfade(current->ambience);
    }
    // The time-scale factors are class-wide and outlive the scene that set them, so slow motion
    // left from a chase would otherwise carry over.
    TimeMan::ResetAllTimeScales();
    if (pauseMenu) pauseMenu->UnPause();
    HapticMan::Clear();
    if (bossBirdUI) bossBirdUI->Clear();
    if (letterboxer) {
        letterboxer->showing = false;
        letterboxer->lerp = 0;
    }
}

void ZorlanSingletons::SetScreenRes() {
    // On the desktop the window's size is the player's, and so are the pacing and the render scale
    // (the display settings); the phone halves its big screens to keep its frame time.
    if (!engine::Application::isMobilePlatform) {
        engine::DisplaySettings::Read(engine::SettingsFile::Shared()).Apply();
        engine::QualitySettings::maxQueuedFrames = 2;
        engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
        return;
    }
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    // Only these two exact widths are reduced: 1440 becomes 720 by 1520, while 1200 keeps its
    // size.
    if (width == 1080) {
        engine::Screen::SetResolution(540, 1140, true);
    } else if (width == 1440) {
        engine::Screen::SetResolution(720, 1520, true);
    } else {
        engine::Screen::SetResolution(width, height, true);
    }
    engine::Application::targetFrameRate = 45;
    engine::QualitySettings::vSyncCount = 2;
    engine::QualitySettings::maxQueuedFrames = 2;
    engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
}

void ZorlanSingletonLoader::Awake() {
    // The flag covers a host made by an earlier loader, the registry test one that was already
    // there.
    if (instantiated || ZorlanSingletons::main.get()) return;
    if (!singleton) {
        engine::Debug::LogError("ZorlanSingletonLoader on '" + gameObject().name + "' has no host template");
        return;
    }
    engine::Instantiate(*singleton);
    // Set only after a host is made, so a loader without a template doesn't stop a later one.
    instantiated = true;
}

void ZorlanBooter::Start() {
    if (ZorlanLevels::IsLoading()) {
        ZorlanLevels::LoadNextLevel(Fade::Black);
        return;
    }
    // Needs the host awake and its screenFader found, as neither is tested here.
    ZorlanSingletons::main->screenFader->Uncover();
    StartRoutine(ShowSplash());
}

engine::Routine ZorlanBooter::ShowSplash() {
    // Waits in real time, so the time scale can't stretch the splash.
    co_await engine::WaitForSecondsRealtime(kSplashSeconds);
    ZorlanLevels::LoadNextLevel(Fade::Black, kSplashPace);
}

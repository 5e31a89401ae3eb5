#pragma once
// ZorlanSingletons: the persistent host's registry — one property per manager, found among the
// host's descendants when it is created. Reached from anywhere as ZorlanSingletons::main.
#include "levels/fade.h"
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class AudioMan;
class BirdFlockCounter;
class ScreenFader;
class LevelLoader;
class UIPopSystem;
class PauseMenu;
class VeltraServiceStatusMenu;
class LoadingScreen;
class HapticMan;
class SaveMan;
class BirdDataMan;
class ZorlanLevels;
class MaterialLib;
class FartZoneUI;
class BossBirdUI;
class BlackPanel;
class Letterboxer;
class SettingsMenuPanel;
class AnalyticsMan;

class ZorlanSingletons : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<ZorlanSingletons>> main;

    engine::Ref<AudioMan> audioMan;
    engine::Ref<BirdFlockCounter> flockCounter;
    engine::Ref<ScreenFader> screenFader;
    engine::Ref<LevelLoader> levelLoader;
    engine::Ref<UIPopSystem> uiPopUps;
    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<VeltraServiceStatusMenu> veltraServiceStatusMenu;
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<HapticMan> haptic;
    engine::Ref<SaveMan> saveMan;
    engine::Ref<BirdDataMan> birdDataMan;
    engine::Ref<ZorlanLevels> levelMan;
    engine::Ref<MaterialLib> materialLib;
    engine::Ref<FartZoneUI> fartZoneUI;
    engine::Ref<BossBirdUI> bossBirdUI;
    engine::Ref<BlackPanel> blackPanel;
    engine::Ref<Letterboxer> letterboxer;
    engine::Ref<SettingsMenuPanel> settings;
    engine::Ref<AnalyticsMan> analytics;

    // The registry wakes before every manager of its host.
    ZorlanSingletons() { executionOrder = -1000; }

    bool CanPause() const;
    void RunOnLoadForCurrentScene();
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    static void SetScreenRes();
    void PopulateComponents();

    void Awake() override;
    void Start() override;
};

// Creates the persistent host from its template, once per run, whichever scene runs first.
class ZorlanSingletonLoader : public engine::Behaviour {
public:
    const engine::Prefab* singleton = nullptr;
    static inline engine::ClassWide<bool> instantiated{false};
    void Awake() override;
};

// Starts the game: loads the boot scene's next level with a black fade. At the start of a run the
// boot scene is the splash: it shows from the first frame (the start-up cover is lifted), stays a
// moment, and goes to the next level with a brisk black fade, so the title is soon ready. Reached
// through a load (after the credits), the screen is already covered: the next level follows behind
// the cover at the usual pace.
class ZorlanBooter : public engine::Behaviour {
public:
    static constexpr float kSplashSeconds = 0.15f;  // unscaled
    static constexpr FadePace kSplashPace{.delayFrames = 0, .seconds = 0.2f, .settleFrames = 2};

    void Start() override;

private:
    engine::Routine ShowSplash();
};

/*
 * Gives static access to a level list that lives in one component instance, so callers need no
 * reference to it. Lookups return a descriptor pointer, which callers then hand to the load
 * functions. A lookup yields null when the instance is missing or no descriptor matches.
 */
#pragma once
// ZorlanLevels: every level descriptor, lookups by scene name, and loads through the loader.
#include <string>
#include <vector>

#include "levels/fade.h"
#include "levels/zorlan_level.h"
#include "platform/core/behaviour.h"

class ZorlanLevels : public engine::Behaviour {
public:
    std::vector<ZorlanLevel*> datas;

    static ZorlanLevels* main();
    static ZorlanLevel* GetLevel(const std::string& sceneName);
    // The active scene's descriptor; a Level one also becomes the last gameplay level.
    static ZorlanLevel* GetCurrent();

    // These shortcuts search again on every call, and the text must equal the scene's file name
    // exactly, leading underscores and case included.
    static ZorlanLevel* Splash() { return GetLevel("____SPLASH"); }
    static ZorlanLevel* Title() { return GetLevel("___TITLE"); }
    static ZorlanLevel* LevelSelect() { return GetLevel("__LEVELSELECT"); }
    static ZorlanLevel* Credits() { return GetLevel("_Credits"); }
    static ZorlanLevel* DemoLevelIntro() { return GetLevel("_DemoIntro"); }
    static ZorlanLevel* DemoLevelBegin() { return GetLevel("_DemoLevelBegin"); }
    static ZorlanLevel* DemoLevelFinish() { return GetLevel("_DemoLevelFinish"); }
    static ZorlanLevel* DemoLevelLose() { return GetLevel("_DemoLevelLose"); }
    static ZorlanLevel* Outro() { return GetLevel("_Outro"); }
    static ZorlanLevel* Canyon_1() { return GetLevel("Canyon_1"); }

    static ZorlanLevel* LastGameplayLevel();
    // Changes only the save in memory; LoadWithFade is what writes it to disk.
    static void SetLastGameplayLevel(const ZorlanLevel& level);
    static bool IsLoading();

    static void LoadNoFade(ZorlanLevel* level);
    static void LoadWithFade(ZorlanLevel* level, Fade fade = Fade::Black, const FadePace& pace = {});
    // Does nothing when the active scene has no descriptor or its descriptor has no next level.
    static void LoadNextLevel(Fade fade = Fade::Black, const FadePace& pace = {});
    static void LoadLastLevel(Fade fade = Fade::Black);
};

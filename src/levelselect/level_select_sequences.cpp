// LevelSelectController's automatic sequences. Every wait counts game time.
#include "framework/tovachine_brain.h"
#include "framework/zorlan_singletons.h"
#include "levels/level_loader.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_links.h"
#include "levelselect/level_selectable.h"
#include "platform/tween/tween.h"

using engine::WaitForSeconds;

engine::Routine LevelSelectController::AnimateIntroPanRoutine() {
    TovachineBrain* brain = levelselect::Brain();
    // The view widens while the camera sweeps over the map.
    if (brain) {
        engine::Ref<TovachineBrain> ref = brain;
        engine::Tween::Value(this, 0.f, 20.f, 1.f, [ref](float v) {
            if (ref) ref->fovAdd = v;
        });
    }
    levelSelectUIVisible = false;
    animationIsLockInput = true;

    // From the last level…
    LevelSelectable& last = *levelList.back();
    FocusLevel(last);
    if ((brain = levelselect::Brain())) {
        brain->targetCam = last.levelCam;
        brain->SetPositionInstant();
    }
    autoLevelPanOmega = 1.5f;
    co_await WaitForSeconds(2);

    // …to the first.
    engine::Ref<LevelSelectable> first = levelList.front();
    if (first) {
        FocusLevel(*first);
        if ((brain = levelselect::Brain())) brain->targetCam = first->levelCam;
    }
    co_await WaitForSeconds(4);

    // Back to the normal view, and the map takes input again.
    if ((brain = levelselect::Brain())) brain->fovAdd = 0;
    animationIsLockInput = false;
    FadeInPanel();
    levelSelectUIVisible = true;
    FadeInLeanAnims();
}

engine::Routine LevelSelectController::AnimateToNextLevelRoutine() {
    // A pause before the stars, with the map's UI hidden and input locked.
    animationIsLockInput = true;
    levelSelectUIVisible = false;
    co_await WaitForSeconds(1.5f);

    // The finished level's stars fill in.
    engine::Ref<LevelSelectable> done = selectOnStart;
    const int rating = done ? done->SetRatingAnimated() : 0;
    co_await WaitForSeconds(rating * 0.4f);
    co_await WaitForSeconds(0.5f);

    // On to the next level.
    if (done) {
        LevelSelectable& next = GetNextLevel(*done);
        if (&next != done.get()) {
            FocusLevel(next);
            if (TovachineBrain* brain = levelselect::Brain()) brain->targetCam = next.levelCam;
            co_await WaitForSeconds(2);
        }
    }

    animationIsLockInput = false;
    levelSelectUIVisible = true;
    FadeInLeanAnims();
}

engine::Routine LevelSelectController::AnimateToOutroRoutine() {
    animationIsLockInput = true;
    co_await WaitForSeconds(1.5f);
    engine::Ref<LevelSelectable> done = selectOnStart;
    const int rating = done ? done->SetRatingAnimated() : 0;
    co_await WaitForSeconds(rating * 0.4f);
    co_await WaitForSeconds(0.75f);
    ZorlanLevels::LoadWithFade(ZorlanLevels::Outro(), Fade::White);
    FadeInLeanAnims();  // the input stays locked: the scene is being left
}

engine::Routine LevelSelectController::LoadLevelAnimation() {
    engine::Ref<LevelSelectable> diving = focusedLevel;
    if (diving) diving->DiveAnim();
    co_await WaitForSeconds(0.6f);
    // Play pressed while the map itself is still fading in: the loader would refuse the level and
    // leave the map hidden for good, so the dive waits for it.
    co_await engine::WaitWhile([] {
        ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
        return registry && registry->levelLoader && registry->levelLoader->loading();
    });
    if (!diving) co_return;
    ZorlanLevel* target = diving->levelToLoad ? diving->levelToLoad : diving->level;
    ZorlanLevels::LoadWithFade(target, Fade::White);
}

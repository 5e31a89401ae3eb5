/*
 * Every use of the panel tolerates an empty reference, so without one nothing fades and
 * IsInTransition answers false; the token kept by OnEnable is what lets OnDisable end the
 * scene-loaded subscription.
 */
#include "levels/loading_screen.h"

#include "platform/core/scene_manager.h"
#include "ui/ui_pop_fade.h"

void LoadingScreen::ShowLoadingScreen() {
    if (_group) _group->FadeIn();
}

bool LoadingScreen::IsInTransition() const {
    const UIPopFade* group = _group.get();
    return group && group->inTransition();
}

void LoadingScreen::OnEnable() {
    sceneLoadedToken_ = engine::SceneManager::sceneLoaded().Subscribe(this, [this](engine::Scene, engine::LoadSceneMode) {
        if (_group) _group->FadeOut();
    });
}

void LoadingScreen::OnDisable() {
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

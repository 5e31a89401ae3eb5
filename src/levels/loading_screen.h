#pragma once
// LoadingScreen: a fading panel on the host. While enabled it fades its panel out whenever a
// scene has loaded.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class UIPopFade;

class LoadingScreen : public engine::Behaviour {
public:
    engine::Ref<UIPopFade> _group;

    // Fades the panel in.
    void ShowLoadingScreen();
    // The panel's inTransition().
    bool IsInTransition() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token sceneLoadedToken_ = 0;
};

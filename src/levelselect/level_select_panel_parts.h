#pragma once
// The small pieces of the level detail panel: a bird icon whose "collected" mark can be shown,
// and the notice shown while a level's required birds are not all in the flock.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class LevelSelectPanelBirdIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activated;
    void SetActivated(bool isActived) {
        if (activated) activated->SetActive(isActived);
    }
};

class LockedLevelPanel : public engine::Behaviour {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

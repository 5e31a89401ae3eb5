#pragma once
// NextPager: guards a page-turn button — no page turn in the first second after it appears.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class NextPager : public engine::Behaviour {
public:
    engine::Event<> _OnNextPage;
    bool isOn = false;
    // Seconds of game time since creation.
    float timmer = 0;

    void OnNextPage() {
        if (isOn && timmer >= 1) _OnNextPage.Invoke();
    }

    void OnEnable() override { isOn = true; }
    void Update() override;
};

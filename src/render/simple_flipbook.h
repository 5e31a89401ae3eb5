#pragma once
// SimpleFlipbook: shows one of its page objects at a time, turning to the next every `delay`
// seconds and wrapping around.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class SimpleFlipbook : public engine::Behaviour {
public:
    bool useUnscaled = true;
    float delay = 0.25f;  // seconds per page
    float delayTimer = 0;
    int currentPage = 0;
    std::vector<engine::Ref<engine::GameObject>> pages;

    // Hides every page; the first turn (on the first frame) shows the page after currentPage.
    void Awake() override;
    void Update() override;
};

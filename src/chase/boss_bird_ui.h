#pragma once
// BossBirdUI: the boss bird's name panel. It fades in, stays for 8 s and fades out again; the
// registry clears it on every scene change.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class BossBirdUI : public engine::Behaviour {
public:
    // Found among the children before the first frame when not set.
    engine::Ref<engine::CanvasGroup> cGroup;
    engine::Ref<engine::Text> bossName;

    static constexpr float kFadeTime = 0.5f;
    static constexpr float kHoldTime = 8;

    void Show(const std::string& bossBirdName);
    // Hides the panel at once and drops its pending fades.
    void Clear();

    void Start() override;
};

#pragma once
// BlockPauseMenu: an on-screen element that forbids pausing while it can be seen. Enabled
// instances are listed class-wide; the pause menu hides its pause button while any is visible.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"

class BlockPauseMenu : public engine::Behaviour {
public:
    static inline engine::ClassWide<std::vector<engine::Ref<BlockPauseMenu>>> list;

    // The canvas renderer on the same object; without one the element counts as visible while active.
    engine::Ref<engine::CanvasRenderer> crend;

    // Active in the hierarchy and not faded below 0.1 by its canvas groups.
    bool IsVisible() const;
    // Some listed instance is visible.
    static bool AnyVisible();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

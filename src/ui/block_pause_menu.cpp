/*
 * Keeps a class-wide list that OnEnable() joins and OnDisable() leaves, and searches it for an
 * instance that can be seen.
 */
#include "ui/block_pause_menu.h"

#include <algorithm>

bool BlockPauseMenu::IsVisible() const {
    if (!gameObject().activeInHierarchy()) return false;
    engine::CanvasRenderer* renderer = crend.get();
    // An inherited alpha of exactly 0.1 counts as hidden.
    return !renderer || renderer->GetInheritedAlpha() > 0.1f;
}

bool BlockPauseMenu::AnyVisible() {
    for (const auto& blocker : list.get())
        if (BlockPauseMenu* b = blocker.get(); b && b->IsVisible()) return true;
    return false;
}

void BlockPauseMenu::Awake() { crend = GetComponent<engine::CanvasRenderer>(); }

void BlockPauseMenu::OnEnable() {
    // A graphic added after this component gets its renderer later.
    if (!crend) crend = GetComponent<engine::CanvasRenderer>();
    list.get().push_back(this);
}

// Drops this instance and also entries whose object is gone, so stale references do not pile up in
// the list.
void BlockPauseMenu::OnDisable() {
    auto& blockers = list.get();
    blockers.erase(std::remove_if(blockers.begin(), blockers.end(),
                                  [this](const engine::Ref<BlockPauseMenu>& b) { return !b || b.get() == this; }),
                   blockers.end());
}

/*
 * Counts a timer down each frame and, when it runs out, deactivates the current page and activates
 * its successor, so a turn touches two objects at most.
 */
#include "render/simple_flipbook.h"

#include "platform/core/time.h"

namespace {
void SetPageActive(const engine::Ref<engine::GameObject>& page, bool on) {
    if (engine::GameObject* go = page.get()) go->SetActive(on);
}
}  // namespace

void SimpleFlipbook::Awake() {
    for (const auto& page : pages) SetPageActive(page, false);
}

void SimpleFlipbook::Update() {
    if (pages.empty()) return;  // nothing to turn (and no page count to wrap by)
    delayTimer -= useUnscaled ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (delayTimer > 0) return;
    delayTimer = delay;
    const int count = static_cast<int>(pages.size());
    if (currentPage >= 0 && currentPage < count) SetPageActive(pages[static_cast<size_t>(currentPage)], false);
    // The second modulo keeps the index in range from a negative start too: with 3 pages, 2 turns
    // to 0 and -5 turns to 2.
    currentPage = ((currentPage + 1) % count + count) % count;
    SetPageActive(pages[static_cast<size_t>(currentPage)], true);
}

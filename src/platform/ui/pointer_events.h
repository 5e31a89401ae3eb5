#pragma once
// PointerEvents: routes the primary pointer to the UI, as a player expects: the top-most graphic
// under the pointer takes the press (groups that do not block input let it through); a button
// clicks when the pointer is released over the same button; a slider follows the pointer while
// it is held. Runs in the Input phase, so game code sees this frame's UI reactions in Update.
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace engine {

class Selectable;

class PointerEvents : public WorldService {
public:
    PointerEvents();
    ~PointerEvents() override;
    static PointerEvents& Current();

    // The control the pointer went down on, while it is held.
    Selectable* pressed() const { return pressed_.get(); }
    // True while the pointer is held on a UI graphic (game code may ignore such touches).
    bool pointerOverUi() const { return overUi_; }

private:
    void Step();
    void Drag();
    World::HookId hook_ = 0;
    Ref<Selectable> pressed_;
    bool overUi_ = false;
};

}  // namespace engine

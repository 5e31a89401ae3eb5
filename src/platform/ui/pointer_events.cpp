/*
 * Turns the primary mouse button into UI presses, slider drags and button clicks, one step per
 * Input phase. The press picks a control and remembers it; later steps drag that same control even
 * when the pointer has left it, and the release compares it with what is then underneath before
 * forgetting it.
 */
#include "platform/ui/pointer_events.h"

#include "platform/core/input.h"
#include "platform/math/mathf.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_raycast.h"

namespace engine {

PointerEvents::PointerEvents() {
    hook_ = World::current().AddHook(World::Phase::Input, [this] { Step(); }, 10);
}

PointerEvents::~PointerEvents() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

PointerEvents& PointerEvents::Current() { return World::current().Service<PointerEvents>(); }

namespace {
Selectable* ControlAt(const Vector2& point, bool& overUi) {
    Graphic* hit = UiRaycast::TopMost(point);
    overUi = hit != nullptr;
    // The hit graphic may be a part of a control, so the control is sought upwards. A graphic with
    // none still counts as UI.
    return hit ? hit->GetComponentInParent<Selectable>() : nullptr;
}
}  // namespace

void PointerEvents::Step() {
    const Vector2 point = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = ControlAt(point, overUi_);
        // Dragging on the press itself makes a slider jump to the pointer without waiting for
        // movement.
        Drag();
    } else if (Input::GetMouseButton(0)) {
        Drag();
    }
    if (Input::GetMouseButtonUp(0)) {
        bool over = false;
        Selectable* under = ControlAt(point, over);
        if (auto* button = dynamic_cast<Button*>(pressed_.get()); button && under == button) UiClicks::ClickAt(point);
        pressed_ = nullptr;
        overUi_ = false;
    }
}

void PointerEvents::Drag() {
    auto* slider = dynamic_cast<Slider*>(pressed_.get());
    if (!slider || !slider->IsInteractable()) return;
    auto* rect = RectTransform::Of(slider->transform());
    if (!rect) return;
    Vector2 local;
    if (!rect->ScreenPointToLocalPoint(Input::mousePosition(), local)) return;
    const Rect r = rect->rect();
    if (r.width <= 0) return;
    // With r.x -100 and width 200, a local x of 50 gives 0.75; past either end the value stays at
    // 0 or 1.
    slider->SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

}  // namespace engine

/*
 * Turns navigation requests into a focus change or a button click, then shows the result as tints.
 * The World's Input hook runs Step, which calls Navigate when a request came in or the shown focus
 * is no longer on a candidate, and then ShowStates. Navigate rebuilds the candidate list from the
 * scene, using the same raycast as the pointer to find what is covered. It leaves focused_,
 * keyPressed_ and keyPressTimer_ for ShowStates to read in the same Step.
 */
#include "platform/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_raycast.h"

namespace engine {

namespace {

// Screen-space centre in pixels. On false (no RectTransform, or a side under one pixel) centre is
// left untouched, so callers check the result or set a fallback first.
bool CentreOf(const Selectable& s, Vector2& centre) {
    auto* rect = RectTransform::Of(s.transform());
    if (!rect) return false;
    const Rect r = rect->screenRect();
    if (r.width < 1 || r.height < 1) return false;
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return true;
}

// Null when the top-most graphic has no Selectable on or above it, which is how a plain panel
// hides the controls beneath it.
Selectable* ControlAt(const Vector2& point) {
    Graphic* hit = UiRaycast::TopMost(point);
    return hit ? hit->GetComponentInParent<Selectable>() : nullptr;
}

// Selectables in draw order: canvases by sorting order, then depth-first.
void CollectInDrawOrder(const GameObject& go, std::vector<Selectable*>& out) {
    if (!go.activeInHierarchy()) return;
    if (auto* c = go.GetComponent<Canvas>(); c && !c->enabled()) return;
    for (Selectable* s : go.GetComponents<Selectable>()) out.push_back(s);
    for (Transform* child : go.transform().children()) CollectInDrawOrder(child->gameObject(), out);
}

void Tint(Graphic* g, const Color& tint, std::vector<Ref<Graphic>>& tinted) {
    if (!g) return;
    // Assigns rather than multiplies, so when two states tint one graphic the later call wins. The
    // list lets ShowStates undo it next time.
    g->stateTint = tint;
    tinted.emplace_back(g);
}

}  // namespace

UiNavigation::UiNavigation() {
    commands = DefaultCommands;
    hook_ = World::current().AddHook(World::Phase::Input, [this] { Step(); }, 20);
}

UiNavigation::~UiNavigation() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

UiNavigation& UiNavigation::Current() { return World::current().Service<UiNavigation>(); }
UiNavigation* UiNavigation::Find() {
    World* w = World::currentOrNull();
    return w ? w->FindService<UiNavigation>() : nullptr;
}

UiNavigation::Commands UiNavigation::DefaultCommands() {
    auto down = [](std::initializer_list<KeyCode> keys) {
        return std::ranges::any_of(keys, [](KeyCode k) { return Input::GetKeyDown(k); });
    };
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    Commands c;
    c.up = down({KeyCode::Up, KeyCode::PadUp});
    c.down = down({KeyCode::Down, KeyCode::PadDown});
    c.left = down({KeyCode::Left, KeyCode::PadLeft});
    c.right = down({KeyCode::Right, KeyCode::PadRight});
    c.next = Input::GetKeyDown(KeyCode::Tab) && !shift;
    c.previous = Input::GetKeyDown(KeyCode::Tab) && shift;
    c.submit = down({KeyCode::Return, KeyCode::Space, KeyCode::PadSouth});
    c.cancel = down({KeyCode::Escape, KeyCode::PadEast});
    return c;
}

void UiNavigation::Focus(Selectable* control) { focused_ = control; }

bool UiNavigation::showFocus() const { return Input::State().lastDevice() != InputDevice::Pointer; }

bool UiNavigation::IsCandidate(const Selectable& s) const {
    if (!s.navigable || !s.reachableByPointer()) return false;
    if (CanvasGroup::EffectiveAlpha(s.gameObject()) <= 0.05f) return false;
    Vector2 centre;
    if (!CentreOf(s, centre)) return false;
    if (centre.x < 0 || centre.y < 0 || centre.x > float(Screen::width()) || centre.y > float(Screen::height())) return false;
    // A hit on the control's own label still counts, since ControlAt climbs to the nearest
    // Selectable. This raycast walks the whole UI, so it comes after the cheaper tests.
    return ControlAt(centre) == &s;
}

std::vector<Selectable*> UiNavigation::Candidates() const {
    std::vector<Canvas*> roots;
    // Root canvases only: the collection descends into nested ones itself and would otherwise list
    // their controls twice. The stable sort then keeps roots of equal sortingOrder as found.
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Selectable*> all;
    for (Canvas* c : roots) CollectInDrawOrder(c->gameObject(), all);
    std::erase_if(all, [this](Selectable* s) { return !IsCandidate(*s); });
    return all;
}

std::vector<Selectable*> UiNavigation::ReadingOrder(std::vector<Selectable*> controls) {
    auto key = [](Selectable* s) {
        Vector2 c{0, 0};
        CentreOf(*s, c);
        return c;
    };
    std::stable_sort(controls.begin(), controls.end(), [&](Selectable* a, Selectable* b) {
        const Vector2 ca = key(a), cb = key(b);
        // Controls whose centres lie within a few pixels of each other's height share a row.
        if (std::abs(ca.y - cb.y) > 8) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return controls;
}

Selectable* UiNavigation::Nearest(const Selectable& from, Vector2 direction, const std::vector<Selectable*>& controls) {
    Vector2 origin;
    if (!CentreOf(from, origin)) return nullptr;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : controls) {
        Vector2 c;
        if (s == &from || !CentreOf(*s, c)) continue;
        const Vector2 v = c - origin;
        const float along = v.x * direction.x + v.y * direction.y;
        // Drops controls behind the origin or level with it, so moving up cannot pick a neighbour
        // at the same height.
        if (along <= 1) continue;
        const float across = std::abs(v.x * direction.y - v.y * direction.x);
        // Straight ahead wins over a closer control far off to the side.
        const float score = along + across * 2;
        // The lowest score wins: 100 ahead and 0 aside scores 100, while 40 ahead and 50 aside
        // scores 140. On a tie the earlier entry stays.
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    return best;
}

// The strict comparison over reading order gives ties to the first control: priorities 0, 5, 5
// pick the second. Null only when there are no candidates.
Selectable* UiNavigation::DefaultFocus(const std::vector<Selectable*>& candidates) const {
    Selectable* best = nullptr;
    for (Selectable* s : ReadingOrder(candidates))
        if (!best || s->focusPriority > best->focusPriority) best = s;
    return best;
}

void UiNavigation::Step() {
    cancelHandled_ = submitHandled_ = false;
    // While suspended every request is false, yet a lost focus is still replaced and the tints
    // still refreshed below.
    const Commands c = commands && !suspended ? commands() : Commands{};
    const bool any = c.up || c.down || c.left || c.right || c.next || c.previous || c.submit || c.cancel;
    if (any || (showFocus() && !(focused_ && IsCandidate(*focused_)))) Navigate(c);
    if (keyPressTimer_ > 0) keyPressTimer_ -= Time::unscaledDeltaTime;
    ShowStates();
}

void UiNavigation::Navigate(const Commands& c) {
    const std::vector<Selectable*> candidates = Candidates();
    if (c.cancel) {
        // The top-most cancel button: the last in draw order.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            auto* button = dynamic_cast<Button*>(*it);
            if (!button || !button->isCancel) continue;
            // Set before Click, so code run by the click already sees the cancel as handled. The
            // return follows at once because a click may change the scene and leave the raw
            // candidate pointers stale.
            keyPressed_ = button;
            keyPressTimer_ = kKeyPressShown;
            cancelHandled_ = true;
            button->Click();
            return;
        }
    }
    Selectable* current = focused_.get();
    if (!current || std::ranges::find(candidates, current) == candidates.end()) {
        // A new screen: its default takes the focus; the key that revealed the focus only shows it,
        // except a press, which presses the default.
        focused_ = current = DefaultFocus(candidates);
        // An empty candidate list always returns here. Past this point current is in candidates,
        // which the index arithmetic below relies on.
        if (!current || !c.submit) return;
    }
    Selectable* next = nullptr;
    if (c.up) next = Nearest(*current, {0, 1}, candidates);
    if (c.down) next = Nearest(*current, {0, -1}, candidates);
    if (c.left && leftRightMoveFocus) next = Nearest(*current, {-1, 0}, candidates);
    if (c.right && leftRightMoveFocus) next = Nearest(*current, {1, 0}, candidates);
    if (c.next || c.previous) {
        const auto order = ReadingOrder(candidates);
        const auto at = std::ranges::find(order, current) - order.begin();
        const auto n = static_cast<std::ptrdiff_t>(order.size());
        // Adding n - 1 steps back without going negative: of 4 controls, previous from 0 gives 3 %
        // 4 = 3, and next from 3 gives 4 % 4 = 0.
        next = order[static_cast<size_t>((at + (c.next ? 1 : n - 1)) % n)];
    }
    if (next) focused_ = current = next;
    // Comes after the move, so a direction and submit in one frame press the newly focused
    // control. When that is not a Button, submitHandled_ stays false.
    if (c.submit) {
        if (auto* button = dynamic_cast<Button*>(current)) {
            keyPressed_ = button;
            keyPressTimer_ = kKeyPressShown;
            submitHandled_ = true;
            button->Click();
        }
    }
}

void UiNavigation::ShowStates() {
    // Old tints go first, since a control may have lost its state since the last Step. Press is
    // applied last so that it overrides focus or hover.
    for (Ref<Graphic>& g : tinted_)
        if (g) g->stateTint = Color::white;
    tinted_.clear();

    auto graphicOf = [](Selectable* s) { return s ? s->targetGraphic.get() : nullptr; };
    if (showFocus()) Tint(graphicOf(focused_.get()), kFocusTint, tinted_);
    if (!Input::GetMouseButton(0) && Input::State().lastDevice() == InputDevice::Pointer) {
        Selectable* hovered = ControlAt(Input::mousePosition());
        if (hovered && hovered->respondsToInput()) Tint(graphicOf(hovered), kHoverTint, tinted_);
    }
    Selectable* pressed = nullptr;
    if (PointerEvents* pointer = World::current().FindService<PointerEvents>(); pointer && Input::GetMouseButton(0)) {
        // Pressed while the pointer stays on the control it went down on.
        if (pointer->pressed() && ControlAt(Input::mousePosition()) == pointer->pressed()) pressed = pointer->pressed();
    }
    if (!pressed && keyPressTimer_ > 0) pressed = keyPressed_.get();
    if (pressed) Tint(graphicOf(pressed), kPressTint, tinted_);
}

}  // namespace engine

/*
 * Builds the drivers behind the Tween calls and hands them to the current World's TweenRunner. A
 * property call checks its target, wraps a getter and a setter in a driver, and starts it with the
 * target as owner. A TweenHandle carries an id, not a pointer, so its setters look the record up
 * on every call and do nothing when it is gone. Starting a tween uses Service, while lookups and
 * cancels use FindService and accept that there may be no runner.
 */
#include "platform/tween/tween.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/tween/tween_drivers.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace detail {

TweenHandle StartTween(std::unique_ptr<TweenDriver> driver, Object* owner, float duration) {
    // Ownership of the driver moves to the runner here; the caller keeps only the id inside the
    // handle.
    return TweenHandle(World::current().Service<TweenRunner>().Add(std::move(driver), owner, duration));
}

TweenHandle MissingTarget(const char* what) {
    Debug::LogError(std::string(what) + ": the target is missing; no tween started");
    // Returning a handle even on failure lets callers chain setters without checking, though no
    // tween stands behind it.
    return {};
}

}  // namespace detail

namespace {

// Turns about a local axis on top of the rotation the tween began with.
class RotateDriver : public TweenDriver {
public:
    RotateDriver(Ref<Transform> t, Vector3 axis, float angle) : target_(std::move(t)), axis_(axis), angle_(angle) {}
    // The starting rotation is read here rather than in the constructor, so changes made while the
    // tween waits out its delay are respected. False reports that the target is gone, as it does
    // in Apply.
    bool Begin() override {
        Transform* t = target_.get();
        if (t) start_ = t->localRotation;
        return t != nullptr;
    }
    bool Apply(float k) override {
        Transform* t = target_.get();
        // Built from the starting rotation each time, so rounding does not pile up, but rotation
        // written by other code meanwhile is overwritten. Multiplying on the right makes the axis
        // local. With angle 90, k = 0.5 turns 45 degrees, and k = -1 from Shake turns 90 the other
        // way.
        if (t) t->localRotation = start_ * Quaternion::AngleAxis(angle_ * k, axis_);
        return t != nullptr;
    }

private:
    Ref<Transform> target_;
    Vector3 axis_;
    float angle_;
    Quaternion start_ = Quaternion::identity;
};

// V is deduced from both values and the callback together, so the three must agree exactly; a bare
// lambda would not deduce.
template <class V>
TweenHandle StartValue(Object* owner, V from, V to, float duration, std::function<void(V)> onUpdate) {
    return detail::StartTween(std::make_unique<detail::ValueDriver<V>>(from, to, std::move(onUpdate)), owner, duration);
}

// May be null, so callers test it: without a runner there is nothing to find, cancel or count.
TweenRunner* Runner() { return World::current().FindService<TweenRunner>(); }

}  // namespace

TweenHandle Tween::Alpha(Ref<CanvasGroup> group, float to, float duration) {
    CanvasGroup* g = group.get();
    if (!g) return detail::MissingTarget("Tween::Alpha(canvas group)");
    // The driver is given the Ref, while the raw pointer serves for the check above and as the
    // owner below.
    auto driver = detail::MakeProperty(
        group, to, [](CanvasGroup& c) { return c.alpha; }, [](CanvasGroup& c, float v) { c.alpha = v; });
    return detail::StartTween(std::move(driver), g, duration);
}

TweenHandle Tween::Scale(Ref<Transform> transform, const Vector3& to, float duration) {
    Transform* t = transform.get();
    if (!t) return detail::MissingTarget("Tween::Scale");
    auto driver = detail::MakeProperty(
        transform, to, [](Transform& x) { return x.localScale; }, [](Transform& x, Vector3 v) { x.localScale = v; });
    return detail::StartTween(std::move(driver), t, duration);
}

TweenHandle Tween::Move(Ref<Transform> transform, const Vector3& to, float duration) {
    Transform* t = transform.get();
    if (!t) return detail::MissingTarget("Tween::Move");
    // Reads and writes the world position, so the goal stays put if a parent moves meanwhile; in
    // MoveLocal the goal travels with the parent.
    auto driver = detail::MakeProperty(
        transform, to, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
    return detail::StartTween(std::move(driver), t, duration);
}

TweenHandle Tween::MoveLocal(Ref<Transform> transform, const Vector3& to, float duration) {
    Transform* t = transform.get();
    if (!t) return detail::MissingTarget("Tween::MoveLocal");
    auto driver = detail::MakeProperty(
        transform, to, [](Transform& x) { return x.localPosition; }, [](Transform& x, Vector3 v) { x.localPosition = v; });
    return detail::StartTween(std::move(driver), t, duration);
}

TweenHandle Tween::MoveAnchored(Ref<RectTransform> rect, const Vector2& to, float duration) {
    RectTransform* r = rect.get();
    if (!r) return detail::MissingTarget("Tween::MoveAnchored");
    auto driver = detail::MakeProperty(
        rect, to, [](RectTransform& x) { return x.anchoredPosition; },
        [](RectTransform& x, Vector2 v) { x.anchoredPosition = v; });
    return detail::StartTween(std::move(driver), r, duration);
}

TweenHandle Tween::RotateAround(Ref<Transform> transform, const Vector3& axis, float angle, float duration) {
    Transform* t = transform.get();
    if (!t) return detail::MissingTarget("Tween::RotateAround");
    // Has its own driver because it eases an angle instead of blending two rotations: 720 degrees
    // makes two full turns, where a blend would see equal start and end rotations.
    return detail::StartTween(std::make_unique<RotateDriver>(transform, axis, angle), t, duration);
}

TweenHandle Tween::Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Unlike the property calls this checks for no target, since a null owner is allowed and means
    // the tween is tied to no object.
    return StartValue(owner, from, to, duration, std::move(onUpdate));
}
TweenHandle Tween::Value(Object* owner, const Vector2& from, const Vector2& to, float duration,
                         std::function<void(Vector2)> onUpdate) {
    // StartValue takes both ends by value, so the caller's vectors need not outlive this call.
    return StartValue(owner, from, to, duration, std::move(onUpdate));
}
TweenHandle Tween::Value(Object* owner, const Vector3& from, const Vector3& to, float duration,
                         std::function<void(Vector3)> onUpdate) {
    return StartValue(owner, from, to, duration, std::move(onUpdate));
}
TweenHandle Tween::Value(Object* owner, const engine::Color& from, const engine::Color& to, float duration,
                         std::function<void(engine::Color)> onUpdate) {
    return StartValue(owner, from, to, duration, std::move(onUpdate));
}

void Tween::Cancel(const GameObject* object) {
    if (TweenRunner* r = Runner()) r->Cancel(object);
}
void Tween::Cancel(const Component* component) {
    // Widens to the whole object, so tweens started on its other components stop as well. A null
    // component is ignored.
    if (component) Cancel(&component->gameObject());
}
void Tween::CancelAll() {
    if (TweenRunner* r = Runner()) r->CancelAll();
}

bool Tween::IsTweening(const GameObject* object) {
    TweenRunner* r = Runner();
    return r && r->IsTweening(object);
}
bool Tween::IsTweening(const Component* component) { return component && IsTweening(&component->gameObject()); }

int Tween::Count() {
    TweenRunner* r = Runner();
    return r ? static_cast<int>(r->activeCount()) : 0;
}

// ---------------------------------------------------------------- handles

namespace {
// The pointer is for immediate use: each handle method looks it up again rather than keeping it,
// since the record can go away between calls.
TweenRunner::Record* Live(uint64_t id) {
    TweenRunner* r = Runner();
    return r ? r->Find(id) : nullptr;
}
}  // namespace

bool TweenHandle::isTweening() const { return Live(id_) != nullptr; }

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Accepted for as long as the record lives, even after the tween has started, unlike the
    // delay.
    if (auto* r = Live(id_)) r->ease = ease;
    return *this;
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Once the tween has started, a new delay is silently dropped, so set it in the same chain
    // that creates the tween.
    if (auto* r = Live(id_); r && !r->started) r->delay = seconds;
    return *this;
}
TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (auto* r = Live(id_)) r->unscaled = unscaled;
    return *this;
}
TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    // A record holds one completion, so a second call replaces the first. If the tween is already
    // gone, the function is discarded without being called.
    if (auto* r = Live(id_)) r->onComplete = std::move(fn);
    return *this;
}
void TweenHandle::Cancel() const {
    if (TweenRunner* r = Runner()) r->Cancel(id_);
}

}  // namespace engine

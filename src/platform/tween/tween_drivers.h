#pragma once
// The drivers behind the Tween functions: a property of a target read at the start and written
// every step, each checking its target through a Ref.
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_runner.h"

namespace engine::detail {

inline float LerpValue(float a, float b, float k) { return Mathf::LerpUnclamped(a, b, k); }
inline Vector2 LerpValue(const Vector2& a, const Vector2& b, float k) { return Vector2::LerpUnclamped(a, b, k); }
inline Vector3 LerpValue(const Vector3& a, const Vector3& b, float k) { return Vector3::LerpUnclamped(a, b, k); }
inline Color LerpValue(const Color& a, const Color& b, float k) { return Color::LerpUnclamped(a, b, k); }

// A property of a scene object: Get(T&) -> V and Set(T&, V).
template <class T, class V, class Get, class Set>
class PropertyDriver : public TweenDriver {
public:
    PropertyDriver(Ref<T> target, V to, Get get, Set set)
        : target_(std::move(target)), to_(to), get_(std::move(get)), set_(std::move(set)) {}
    bool Begin() override {
        T* t = target_.get();
        if (t) from_ = get_(*t);
        return t != nullptr;
    }
    bool Apply(float k) override {
        T* t = target_.get();
        if (t) set_(*t, LerpValue(from_, to_, k));
        return t != nullptr;
    }

private:
    Ref<T> target_;
    V from_{}, to_;
    Get get_;
    Set set_;
};

template <class T, class V, class Get, class Set>
std::unique_ptr<TweenDriver> MakeProperty(Ref<T> target, V to, Get get, Set set) {
    return std::make_unique<PropertyDriver<T, V, Get, Set>>(std::move(target), to, std::move(get), std::move(set));
}

// A free value handed to a callback.
template <class V>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(V from, V to, std::function<void(V)> onUpdate) : from_(from), to_(to), onUpdate_(std::move(onUpdate)) {}
    bool Begin() override { return true; }
    bool Apply(float k) override {
        if (onUpdate_) onUpdate_(LerpValue(from_, to_, k));
        return true;
    }

private:
    V from_, to_;
    std::function<void(V)> onUpdate_;
};

// Starts a tween on the current World's runner.
TweenHandle StartTween(std::unique_ptr<TweenDriver> driver, Object* owner, float duration);
// Logs that a tween had nothing to drive; returns the empty handle.
TweenHandle MissingTarget(const char* what);

}  // namespace engine::detail

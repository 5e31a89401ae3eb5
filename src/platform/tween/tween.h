#pragma once
// Tween: eased changes of a property from its current value to a target over some seconds.
//
//   Tween::Alpha(group, 0, 0.2f).SetUnscaled().OnComplete([&] { panel->SetActive(false); });
//
// The start value is read when the tween begins (after its delay), in scaled game time unless
// the handle says unscaled. Two tweens on one property run side by side unless one is cancelled;
// the one made later writes last each frame. A tween belongs to its target's object: Cancel and
// IsTweening by object cover every tween of it, and a tween whose target (or owner) is destroyed
// ends silently. A missing target is logged as an error and gives an empty handle. Frame timing,
// zero durations and completions: tween_runner.h.
#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace engine {

class CanvasGroup;
class Material;
class RectTransform;
class Renderer;

struct Tween {
    // A canvas group's alpha.
    static TweenHandle Alpha(Ref<CanvasGroup> group, float to, float duration);
    // The alpha of a material colour property ("_Color", the main colour, by default). Materials
    // are assets, so the tween belongs to `owner` (the object that shows the material): it ends
    // with it and is cancelled with it. Without an owner only the handle can cancel it.
    static TweenHandle Alpha(GameObject* owner, Material* material, float to, float duration,
                             std::string property = "_Color");
    // The alpha of a renderer's main colour, on its own material instance (Renderer::material()).
    static TweenHandle Alpha(Ref<Renderer> renderer, float to, float duration);
    // A material colour property, all four channels.
    static TweenHandle Color(GameObject* owner, Material* material, const engine::Color& to, float duration,
                             std::string property = "_Color");
    // Local scale.
    static TweenHandle Scale(Ref<Transform> transform, const Vector3& to, float duration);
    // World position; MoveLocal: local position; MoveAnchored: a UI rect's anchored position.
    static TweenHandle Move(Ref<Transform> transform, const Vector3& to, float duration);
    static TweenHandle MoveLocal(Ref<Transform> transform, const Vector3& to, float duration);
    static TweenHandle MoveAnchored(Ref<RectTransform> rect, const Vector2& to, float duration);
    // Turns the object about `axis` (in its own local frame) by an angle going from 0 to `angle`
    // degrees, on top of the rotation it had when the tween began. With Ease::Shake it swings
    // ±angle and comes back to that rotation.
    static TweenHandle RotateAround(Ref<Transform> transform, const Vector3& axis, float angle, float duration);

    // Free values: onUpdate gets the eased value every step. `owner` (an object or component,
    // may be null) ties the tween's life to it and is what Cancel(object) matches.
    static TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
    static TweenHandle Value(Object* owner, const Vector2& from, const Vector2& to, float duration,
                             std::function<void(Vector2)> onUpdate);
    static TweenHandle Value(Object* owner, const Vector3& from, const Vector3& to, float duration,
                             std::function<void(Vector3)> onUpdate);
    static TweenHandle Value(Object* owner, const engine::Color& from, const engine::Color& to, float duration,
                             std::function<void(engine::Color)> onUpdate);

    // Stops tweens without their completions: every tween of an object (a component stands for
    // its object), or one tween.
    static void Cancel(const GameObject* object);
    static void Cancel(const Component* component);
    template <class T>
    static void Cancel(const Ref<T>& target) {
        if (T* t = target.get()) Cancel(t);
    }
    static void Cancel(TweenHandle handle) { handle.Cancel(); }
    static void CancelAll();

    // Some tween of the object is waiting out its delay or running.
    static bool IsTweening(const GameObject* object);
    static bool IsTweening(const Component* component);
    template <class T>
    static bool IsTweening(const Ref<T>& target) {
        T* t = target.get();
        return t && IsTweening(t);
    }
    static bool IsTweening(TweenHandle handle) { return handle.isTweening(); }
    // Tweens waiting or running in this World.
    static int Count();
};

}  // namespace engine

#pragma once
// Post-processing effect settings: records of parameters that volumes carry and the stack blends.
//
// Every parameter is a ParameterOverride<T>: a value plus an override flag. When the stack blends
// a volume, only the parameters whose flag is set move toward the volume's values; the others keep
// what lower-priority volumes (or the defaults) gave them. Floats, colours and vectors interpolate,
// ints interpolate and truncate, everything else (bools, enums, textures) switches to the volume's
// value as soon as its blend factor is above 0.
//
// A new settings type derives from PostProcessSettings<Self> and lists its parameters (with
// `enabled` first) in parameters().
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

class ParameterOverrideBase {
public:
    virtual ~ParameterOverrideBase() = default;
    bool overrideState = false;
    // Moves this value toward `to`'s by t in 0..1 (t = 1 lands exactly on it). Same type only.
    virtual void Interp(const ParameterOverrideBase& to, float t) = 0;
    virtual void CopyValueFrom(const ParameterOverrideBase& other) = 0;
};

namespace detail {
template <class T>
T BlendParameter(const T& from, const T& to, float t) {
    if (t >= 1.0f) return to;
    if constexpr (std::is_same_v<T, float>) {
        return from + (to - from) * t;
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Vector4>) {
        return T::LerpUnclamped(from, to, t);
    } else {
        return t > 0.0f ? to : from;
    }
}
}  // namespace detail

template <class T>
class ParameterOverride : public ParameterOverrideBase {
public:
    T value;

    ParameterOverride() : value{} {}
    explicit ParameterOverride(T v, bool overridden = false) : value(v) { overrideState = overridden; }

    // Sets the value and marks it as overriding.
    void Override(T v) {
        value = v;
        overrideState = true;
    }
    operator const T&() const { return value; }

    void Interp(const ParameterOverrideBase& to, float t) override {
        value = detail::BlendParameter(value, static_cast<const ParameterOverride&>(to).value, t);
    }
    void CopyValueFrom(const ParameterOverrideBase& other) override {
        value = static_cast<const ParameterOverride&>(other).value;
    }
};

class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;

    // Takes part in blending at all.
    bool active = true;
    // The effect's on/off switch, blended like any parameter.
    ParameterOverride<bool> enabled{false};

    // Whether the effect should draw with these (blended) values.
    virtual bool IsEnabledAndSupported() const { return enabled.value; }

    // Every parameter, `enabled` first, in a fixed order (the blend walks two lists side by side).
    virtual std::vector<ParameterOverrideBase*> parameters() = 0;
    std::vector<const ParameterOverrideBase*> parameters() const;

    virtual std::unique_ptr<PostProcessEffectSettings> Clone() const = 0;
    virtual std::unique_ptr<PostProcessEffectSettings> CreateDefault() const = 0;
    std::type_index type() const { return typeid(*this); }

    // Sets the override flag of every parameter (`enabled` too unless excluded).
    void SetAllOverridesTo(bool state, bool excludeEnabled = true);
};

template <class Self>
class PostProcessSettings : public PostProcessEffectSettings {
public:
    std::unique_ptr<PostProcessEffectSettings> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    std::unique_ptr<PostProcessEffectSettings> CreateDefault() const override { return std::make_unique<Self>(); }
};

}  // namespace engine

#pragma once
// Scalar helpers in the engine's conventions: angles in degrees, float math,
// lerps that clamp t unless they say Unclamped.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <type_traits>

namespace engine {

struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float (denormal), as in the usual game-math libraries.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    template <class T>
        requires std::is_arithmetic_v<T>
    static constexpr T Abs(T v) { return v < T(0) ? -v : v; }

    // Mixed argument types resolve to their common type, so Min(i, 0.5f) is float.
    template <class A, class B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) < T(b) ? T(a) : T(b);
    }
    template <class A, class B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) > T(b) ? T(a) : T(b);
    }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    // Trigonometry works in radians, like the standard library.
    static float Sin(float r) { return std::sin(r); }
    static float Cos(float r) { return std::cos(r); }
    static float Tan(float r) { return std::tan(r); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour: Round(0.5) == 0, Round(1.5) == 2.
    static float Round(float f);
    // The ...ToInt functions saturate at the int range; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    template <class T, class L, class H>
        requires(std::is_arithmetic_v<T> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>)
    static constexpr std::common_type_t<T, L, H> Clamp(T value, L min, H max) {
        using R = std::common_type_t<T, L, H>;
        R v = R(value);
        if (v < R(min)) return R(min);
        if (v > R(max)) return R(max);
        return v;
    }
    static constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Hermite ease from `from` to `to` by t clamped to 0..1.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    // Steps current toward target by at most maxDelta; never passes target.
    static float MoveTowards(float current, float target, float maxDelta);
    // MoveTowards for angles in degrees, going the short way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp between angles in degrees the short way round; t is clamped.
    static float LerpAngle(float a, float b, float t);
    // Wraps t into [0, length].
    static float Repeat(float t, float length);
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length);
    // True when a and b differ by at most a relative 1e-6 (or a few denormals near 0).
    static bool Approximately(float a, float b);

    // Critically damped approach of target over roughly smoothTime seconds, speed
    // capped at maxSpeed. currentVelocity carries state between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    // SmoothDamp for angles in degrees, going the short way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // 2-D gradient noise in [0, 1], smooth and the same on every run. Period 256
    // on both axes; non-finite inputs read as 0.
    static float PerlinNoise(float x, float y);
    // 1-D gradient noise in [0, 1].
    static float Perlin1D(float x);

    // Nearest power of two (ties go up); 1 for values below 1, 2^30 at most.
    static int ClosestPowerOfTwo(int value);
    // Smallest power of two >= value; 1 for values below 1, 2^30 at most.
    static int NextPowerOfTwo(int value);
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

    // sRGB transfer curve, per channel in 0..1.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

}  // namespace engine

#pragma once
// Seeded random numbers that give the same sequence for a seed on every platform
// (PCG32 with our own float conversion, no std distributions).
// RandomStream is one independent generator; Random is the process-wide one that
// game code calls and that a run seeds with InitState.

#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

class RandomStream {
public:
    struct State {
        std::uint64_t state, inc;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    explicit RandomStream(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    State state() const { return state_; }
    void setState(const State& s) { state_ = s; }

    // Raw 32 random bits.
    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included (either order).
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform point strictly inside the unit sphere / circle.
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    // Uniform unit vector.
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();
    // Colour from hue, saturation and value drawn in the given 0..1 ranges; alpha 1.
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                   float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f);

private:
    State state_{};
};

struct Random {
    using State = RandomStream::State;

    // Restarts the shared sequence. Before any call the seed is 0.
    static void InitState(std::uint64_t seed);
    static State state();
    static void setState(const State& s);

    static float value();
    static float Range(float min, float max);
    static int Range(int min, int maxExclusive);
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f);

    // The shared generator itself.
    static RandomStream& stream();
};

}  // namespace engine

#pragma once
// NoiseGenerator: smooth, seeded pseudo-random values that drift over time.
//
// Fractal gradient noise (Mathf::PerlinNoise octaves, each at twice the rate and half the weight of the
// one before), read on any number of independent channels. Step it once per frame; it advances by
// frequency x dt, so `frequency` is roughly how many swings there are per second. Values lie in
// [-1, 1]; the same seed gives the same values on every run.
#include <cstdint>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class NoiseGenerator {
public:
    float frequency = 1.0f;
    int fractalLevels = 2;  // octaves, 1..8

    explicit NoiseGenerator(float frequency = 1.0f, std::uint32_t seed = 0) : frequency(frequency), seed_(seed) {}

    std::uint32_t seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }

    // Advances by frequency x Time::deltaTime (scaled frame time).
    void Step();
    void Step(float dt);

    // Channel `channel`'s value now, in [-1, 1].
    float Value(int channel) const;
    // Channels 0, 1 and 2 as a vector, each in [-1, 1].
    Vector3 Vector() const { return {Value(0), Value(1), Value(2)}; }
    // Rotation by Euler angles of channels 3, 4 and 5 times `degrees` (or times each of `degrees`).
    Quaternion Rotation(float degrees) const { return Rotation(Vector3{degrees, degrees, degrees}); }
    Quaternion Rotation(const Vector3& degrees) const;

private:
    std::uint32_t seed_;
    double time_ = 0.0;  // kept within one noise period, where it repeats seamlessly
};

}  // namespace engine

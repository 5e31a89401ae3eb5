#include "platform/motion/noise_generator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {

// Mathf::PerlinNoise repeats every 256 units; every octave's rate is a power of two, so wrapping the
// clock by the period leaves every octave seamless.
constexpr double kPeriod = 256.0;

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A fixed row of the noise plane for a (seed, channel, octave), away from the lattice lines where
// gradient noise is always zero.
float Row(std::uint32_t seed, int channel, int octave) {
    const std::uint32_t h = Hash(seed * 0x9E3779B9U + static_cast<std::uint32_t>(channel) * 0x85EBCA6BU +
                                 static_cast<std::uint32_t>(octave) * 0xC2B2AE35U);
    return static_cast<float>(h % 256U) + 0.1f + 0.8f * static_cast<float>((h >> 8) & 0xFFFFU) / 65535.0f;
}

}  // namespace

void NoiseGenerator::Step() { Step(Time::deltaTime); }

void NoiseGenerator::Step(float dt) {
    time_ = std::fmod(time_ + double(frequency) * double(dt), kPeriod);
    if (time_ < 0.0) time_ += kPeriod;
}

float NoiseGenerator::Value(int channel) const {
    const int levels = std::clamp(fractalLevels, 1, 8);
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    double rate = 1.0;
    for (int i = 0; i < levels; ++i) {
        const float x = static_cast<float>(std::fmod(time_ * rate, kPeriod));
        sum += weight * (Mathf::PerlinNoise(x, Row(seed_, channel, i)) * 2.0f - 1.0f);
        total += weight;
        weight *= 0.5f;
        rate *= 2.0;
    }
    return std::clamp(sum / total, -1.0f, 1.0f);
}

Quaternion NoiseGenerator::Rotation(const Vector3& degrees) const {
    return Quaternion::Euler(Value(3) * degrees.x, Value(4) * degrees.y, Value(5) * degrees.z);
}

}  // namespace engine

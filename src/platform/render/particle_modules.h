#pragma once
// The value types and modules of a ParticleSystem: what each new particle starts with, how many
// are emitted, where from, and how they change over their lifetime.
#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/math/vector3.h"
#include "platform/render/gradient.h"

namespace engine {

// A constant, or a value drawn uniformly between two constants for each particle.
struct MinMaxValue {
    float min = 0;
    float max = 0;
    MinMaxValue(float constant = 0) : min(constant), max(constant) {}
    MinMaxValue(float lo, float hi) : min(lo), max(hi) {}
    float constant() const { return max; }
    float Sample(RandomStream& rng) const { return min == max ? min : rng.Range(min, max); }
};

// A constant colour, or one drawn between two colours for each particle.
struct MinMaxColor {
    Color min = Color::white;
    Color max = Color::white;
    MinMaxColor(Color constant = Color::white) : min(constant), max(constant) {}
    MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
    Color color() const { return max; }
    Color Sample(RandomStream& rng) const { return min == max ? min : Color::LerpUnclamped(min, max, rng.value()); }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemCustomData { Custom1, Custom2 };
enum class ParticleSystemShapeType { Point, Sphere, Hemisphere, Cone, Box };

struct MainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    MinMaxValue startDelay{0.0f};
    MinMaxValue startLifetime{5.0f};
    MinMaxValue startSpeed{5.0f};
    MinMaxValue startSize{1.0f};
    MinMaxValue startRotation{0.0f};  // degrees
    MinMaxColor startColor{Color::white};
    float gravityModifier = 0.0f;     // × world gravity (0, -9.81, 0)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;          // starts playing whenever the object is enabled
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0;             // seconds into the cycle
    int count = 30;
    int cycleCount = 1;         // 0 repeats for the whole cycle
    float repeatInterval = 0.01f;
    float probability = 1.0f;
};

struct EmissionModule {
    bool enabled = true;
    // Particles per second. With keys, rateOverTime scales it over the cycle (normalised time 0..1).
    float rateOverTimeMultiplier = 10.0f;
    AnimationCurve rateOverTime;
    // Particles per world unit the emitter moves.
    float rateOverDistanceMultiplier = 0.0f;
    std::vector<ParticleBurst> bursts;

    int burstCount() const { return static_cast<int>(bursts.size()); }
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
};

// Where particles start and which way they fly, in the system's local frame (+z is forward).
struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;          // cone half-angle in degrees
    Vector3 scale{1, 1, 1};       // box size
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Constant(0, 1, 1);  // over normalised age; × start size
};

}  // namespace engine

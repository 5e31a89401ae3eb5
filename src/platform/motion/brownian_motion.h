#pragma once
// BrownianMotion: a noise mover that jitters its own transform around its rest pose.
//
// Put it on a child (a bird's model, a camera mount) so the parent's motion stays untouched. Every frame
// the local position is rest + noise x positionAmplitude x positionScale (each axis within
// +-positionAmplitude x its scale) and the local rotation is rest x noise rotation of at most
// rotationAmplitude degrees per axis x rotationScale. The rest pose is taken when the component is
// enabled and put back when it is disabled. The noise is smooth (fractal gradient noise on scaled time)
// and seeded: the same seed gives the same motion.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/motion/noise_generator.h"

namespace engine {

class BrownianMotion : public Behaviour {
public:
    bool enablePositionNoise = true;
    bool enableRotationNoise = true;
    float positionFrequency = 0.2f;  // swings per second, roughly
    float rotationFrequency = 0.2f;
    float positionAmplitude = 0.5f;  // local units
    float rotationAmplitude = 10.0f;  // degrees
    Vector3 positionScale = Vector3::one;
    Vector3 rotationScale = {1.0f, 1.0f, 0.0f};
    int positionFractalLevels = 3;
    int rotationFractalLevels = 3;
    std::uint32_t seed;

    // Seeded from the engine's Random (so a run's seed fixes it), or with the given seed.
    BrownianMotion();
    explicit BrownianMotion(std::uint32_t seed);

    // Draws a new seed from the engine's Random.
    void Rehash();

    // The offsets applied this frame, relative to the rest pose.
    const Vector3& positionOffset() const { return positionOffset_; }
    const Quaternion& rotationOffset() const { return rotationOffset_; }
    const Vector3& restPosition() const { return restPosition_; }
    const Quaternion& restRotation() const { return restRotation_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply();

    NoiseGenerator positionNoise_, rotationNoise_;
    Vector3 restPosition_ = Vector3::zero;
    Quaternion restRotation_ = Quaternion::identity;
    Vector3 positionOffset_ = Vector3::zero;
    Quaternion rotationOffset_ = Quaternion::identity;
};

}  // namespace engine

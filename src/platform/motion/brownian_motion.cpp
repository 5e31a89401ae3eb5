/*
 * Adds seeded noise to a transform's local pose. Enabling captures the pose that later frames
 * build on, so each frame's offset replaces the last one instead of piling up. Update advances the
 * two noise clocks, then Apply passes the public settings to the generators and writes rest plus
 * offset. Disabling writes the captured pose back.
 */
#include "platform/motion/brownian_motion.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"

namespace engine {

namespace {
// The rotation reads its own channels of the same seed, so it does not mirror the position.
constexpr std::uint32_t kRotationSalt = 0x68E31DA4U;
}  // namespace

BrownianMotion::BrownianMotion() : BrownianMotion(Random::stream().NextUInt()) {}

BrownianMotion::BrownianMotion(std::uint32_t seed) : seed(seed) {}

void BrownianMotion::Rehash() { seed = Random::stream().NextUInt(); }

void BrownianMotion::OnEnable() {
    restPosition_ = transform().localPosition;
    restRotation_ = transform().localRotation;
    // Poses the object at once with the clocks where they stand. They are not reset, so enabling
    // again resumes the noise where it stopped.
    Apply();
}

void BrownianMotion::Update() {
    // Step adds frequency x dt to a running clock, so a changed frequency alters the pace from
    // here on without making the value jump.
    positionNoise_.frequency = positionFrequency;
    rotationNoise_.frequency = rotationFrequency;
    positionNoise_.Step(Time::deltaTime);
    rotationNoise_.Step(Time::deltaTime);
    Apply();
}

void BrownianMotion::Apply() {
    positionNoise_.SetSeed(seed);
    rotationNoise_.SetSeed(seed ^ kRotationSalt);
    positionNoise_.fractalLevels = positionFractalLevels;
    rotationNoise_.fractalLevels = rotationFractalLevels;
    positionOffset_ = enablePositionNoise ? Vector3::Scale(positionNoise_.Vector(), positionScale) * positionAmplitude
                                          : Vector3::zero;
    rotationOffset_ =
        enableRotationNoise ? rotationNoise_.Rotation(rotationScale * rotationAmplitude) : Quaternion::identity;
    Transform& t = transform();
    t.localPosition = restPosition_ + positionOffset_;
    // The offset is on the right, so it turns about the rest pose's own axes.
    t.localRotation = restRotation_ * rotationOffset_;
}

void BrownianMotion::OnDisable() {
    Transform& t = transform();
    t.localPosition = restPosition_;
    t.localRotation = restRotation_;
}

}  // namespace engine

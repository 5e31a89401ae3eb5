#pragma once
// RainStreaks: draws the drops of a particle system as thin streaks, one mesh rebuilt every frame
// from the live particles (the particle renderer draws only round sprites). Each streak runs
// back from its drop along the drop's motion as seen from the moving viewer, so drops the camera
// flies past streak towards it, and fades out towards its tail; a new drop fades in, and a drop
// right at the viewer fades away. The object
// stays at the world origin: the drops are simulated in world space.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace engine {
class Mesh;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace content::world {

class RainStreaks : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> rain;
    engine::Ref<engine::Transform> viewer;  // the camera
    float exposure = 0.04f;  // seconds of motion one streak shows
    float minLength = 0.3f, maxLength = 2.4f;
    float width = 0.03f;
    float fadeIn = 0.15f;  // share of a drop's life it takes to appear
    float nearFade = 4;    // drops closer to the viewer than this fade out (no blobs on the lens)
    engine::Color color{0.8f, 0.84f, 0.92f, 0.5f};

    // Needs a MeshFilter and a MeshRenderer on its object; gives the filter its mesh.
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Mesh* mesh_ = nullptr;
    engine::Vector3 lastViewer_{0, 0, 0};
    engine::Vector3 viewerVelocity_{0, 0, 0};
    bool hasLastViewer_ = false;
};

}  // namespace content::world

#pragma once
// WingtipContrail: a thin trail behind one wingtip. It leaves the bird's hierarchy before its first
// frame (so the ribbon is not dragged around by the wing's pose) and chases its old parent instead;
// its width eases in and out as it is switched, and its points drift in a slow noise.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/trail_renderer.h"

class WingtipContrail : public engine::Behaviour {
public:
    engine::Ref<engine::TrailRenderer> trailRender;  // on the same object when not set
    bool emitting = false;
    float width = 0.05f;
    engine::Ref<engine::Transform> followTarget;  // its parent, taken before the first frame

    void SetContrailsActive(bool active);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

// WingtipContrailController: switches every wingtip contrail below its object (gathered when
// created, so build the contrails before adding the controller, or inside a build scope).
class WingtipContrailController : public engine::Behaviour {
public:
    std::vector<engine::Ref<WingtipContrail>> contrails;
    engine::Ref<engine::GameObject> _smallParticles;  // optional

    void SetContrailsActive(bool active);

    void Awake() override;
};

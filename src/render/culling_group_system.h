#pragma once
// CullingGroupSystem: switches the mesh renderers under its object on while the main camera can
// see them and off while it cannot, through one engine culling group (one sphere per renderer,
// taken once when created, so it suits static scenery).
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/culling_group.h"

namespace engine {
class MeshRenderer;
}

class CullingGroupSystem : public engine::Behaviour {
public:
    // One per renderer plus 100 spare slots.
    std::vector<engine::BoundingSphere> spheres;
    // The active mesh renderers under this object when it was created.
    std::vector<engine::Ref<engine::MeshRenderer>> renders;
    // Index of the last sphere written.
    int sphereCount = 0;
    std::unique_ptr<engine::CullingGroup> cullingGroup;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const engine::CullingGroupEvent& e);
};

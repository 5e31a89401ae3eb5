/*
 * Turns mesh renderers on and off from the visibility events of a culling group. Awake pairs
 * renderer i with sphere i, and OnStateChanged uses the event's index to find the renderer again,
 * so the two lists must keep the same order. Update only moves the point that distances are
 * measured from.
 */
#include "render/culling_group_system.h"

#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr int kSpareSpheres = 100;
constexpr float kDistanceBand = 200;
constexpr float kReferenceAhead = 100;
}  // namespace

void CullingGroupSystem::Awake() {
    cullingGroup = std::make_unique<engine::CullingGroup>();
    renders.clear();
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>()) renders.emplace_back(r);

    spheres.assign(renders.size() + kSpareSpheres, {});
    for (size_t i = 0; i < renders.size(); ++i) {
        engine::MeshRenderer* r = renders[i].get();
        // The radius is half the diagonal of the bounds: extents of (3, 4, 0) give 5. Position and
        // radius are not refreshed later.
        spheres[i] = {r->transform().position(), r->bounds().extents.magnitude()};
        sphereCount = static_cast<int>(i);
    }
    cullingGroup->SetBoundingSpheres(spheres);
    // Limits the group to the filled spheres, leaving the spare slots at the end out.
    cullingGroup->SetBoundingSphereCount(static_cast<int>(renders.size()));
    cullingGroup->SetBoundingDistances({kDistanceBand});
    if (engine::Camera* cam = engine::Camera::main()) {
        cullingGroup->SetTargetCamera(cam);
        cullingGroup->SetDistanceReferencePoint(&cam->transform());
    }
    cullingGroup->onStateChanged.Subscribe(this, [this](const engine::CullingGroupEvent& e) { OnStateChanged(e); });
}

void CullingGroupSystem::OnStateChanged(const engine::CullingGroupEvent& e) {
    if (e.index < 0 || e.index >= static_cast<int>(renders.size())) return;
    engine::MeshRenderer* r = renders[static_cast<size_t>(e.index)].get();
    if (!r) return;  // destroyed since: nothing to switch
    // An event that only reports a change of distance band matches neither test and leaves the
    // renderer as it was.
    if (e.hasBecomeVisible()) r->SetEnabled(true);
    if (e.hasBecomeInvisible()) r->SetEnabled(false);
}

void CullingGroupSystem::Update() {
    // Distance bands are measured from a point ahead of the camera, where the player looks.
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !cullingGroup) return;
    const engine::Transform& t = cam->transform();
    cullingGroup->SetDistanceReferencePoint(t.position() + t.forward() * kReferenceAhead);
}

void CullingGroupSystem::OnDestroy() {
    // The group is null if Awake never ran.
    if (cullingGroup) cullingGroup->Dispose();
}

#pragma once
// CullingGroup: visibility and distance bands of a set of bounding spheres, recomputed every
// frame (in the Render phase, after the cameras have moved) against a target camera's frustum.
//
// Owned by game code (a member or unique_ptr); it works while it lives and until Dispose().
// Each frame, for every sphere below boundingSphereCount():
//  - visible: the sphere touches the target camera's view frustum (no occlusion);
//  - distance band: the number of bounding distances (ascending) that the distance from the
//    reference point to the sphere's surface (0 inside it) has reached; with distances {200}
//    band 0 is nearer than 200 and band 1 is 200 or farther;
//  - onStateChanged fires for each sphere whose visibility or band changed, after all spheres
//    are evaluated. The first evaluation of a sphere reports its state as a change (wasVisible is
//    then !isVisible), so a listener can set everything up from events alone.
// Without a target camera set, the main camera (Camera::main()) decides; when the target camera
// is destroyed, or there is no camera at all, visibility stays as it was.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Transform;

struct BoundingSphere {
    Vector3 position{0, 0, 0};
    float radius = 0;
};

struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0;
    int previousDistance = 0;

    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    // Stops all updates and events for good.
    void Dispose();
    bool disposed() const { return disposed_; }
    bool enabled = true;

    // The group keeps its own copy; edit positions in place through boundingSpheres(). Indices
    // that existed before keep their last state.
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    std::vector<BoundingSphere>& boundingSpheres() { return spheres_; }
    // How many of the spheres are used (at most their number). SetBoundingSpheres uses them all.
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const { return count_; }

    void SetBoundingDistances(std::vector<float> distances);
    void SetDistanceReferencePoint(const Vector3& point);
    // Follows the transform's position each frame (read as the last point once it is destroyed).
    void SetDistanceReferencePoint(Transform* transform);

    // The camera whose frustum decides visibility: any component with projectionMatrix() and
    // worldToCameraMatrix() (the engine Camera). It is held by Ref.
    template <class Cam>
    void SetTargetCamera(Cam* camera) {
        if (!camera) {
            SetTargetViewProjection(nullptr);
            return;
        }
        Ref<Cam> ref(camera);
        SetTargetViewProjection([ref]() -> std::optional<Matrix4x4> {
            Cam* c = ref.get();
            if (!c) return std::nullopt;
            return c->projectionMatrix() * c->worldToCameraMatrix();
        });
    }
    // Any source of a view-projection matrix; nullopt means "no camera this frame". An empty
    // function goes back to following the main camera.
    void SetTargetViewProjection(std::function<std::optional<Matrix4x4>()> source) { viewProjection_ = std::move(source); }
    // A fixed view-projection matrix (tools and tests).
    void SetViewProjection(const Matrix4x4& viewProjection);
    bool hasTargetCamera() const { return static_cast<bool>(viewProjection_); }

    Event<const CullingGroupEvent&> onStateChanged;

    // State of the last evaluation (false / 0 before the first one or out of range).
    bool IsVisible(int index) const;
    int GetDistance(int index) const;
    // Indices of the spheres whose visibility equals `visible`; returns their number.
    int QueryIndices(bool visible, std::vector<int>& result) const;

    // One evaluation (the RenderSystem calls it each frame).
    void Update();

    // Engine-internal: the World's render system is going away.
    void DetachFromSystem() { attached_ = false; }

private:
    struct State {
        bool visible = false;
        int band = 0;
        bool known = false;
    };
    int BandOf(float distance) const;

    std::vector<BoundingSphere> spheres_;
    std::vector<State> states_;
    int count_ = 0;
    std::vector<float> distances_;
    Vector3 referencePoint_{0, 0, 0};
    Ref<Transform> referenceTransform_;
    std::function<std::optional<Matrix4x4>()> viewProjection_;
    bool disposed_ = false;
    bool attached_ = false;
};

}  // namespace engine

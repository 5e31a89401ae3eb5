/*
 * Evaluates bounding spheres against a view frustum and a reference point, and reports changes to
 * listeners. Construction registers the group with the render system, whose per-frame Update
 * compares each sphere with its stored State, saves the new one and queues an event if something
 * changed. Events go out after the loop, so listeners see finished results. Spheres and states are
 * parallel arrays that must keep equal length, with count_ limiting how many are used.
 */
#include "platform/render/culling_group.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/frustum.h"
#include "platform/render/render_system.h"

namespace engine {

CullingGroup::CullingGroup() {
    RenderSystem::Get().Register(this);
    attached_ = true;
}

CullingGroup::~CullingGroup() { Dispose(); }

void CullingGroup::Dispose() {
    if (attached_) {
        // Find may yield nothing during shutdown. Clearing attached_ makes a later call, such as
        // the destructor's, skip this step.
        if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
        attached_ = false;
    }
    disposed_ = true;
    onStateChanged.Clear();
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    spheres_ = std::move(spheres);
    count_ = static_cast<int>(spheres_.size());
    // Added entries start as unknown, so their first evaluation is reported; entries cut off lose
    // their state.
    states_.resize(spheres_.size());  // spheres already known keep their state
}

void CullingGroup::SetBoundingSphereCount(int count) {
    count_ = std::clamp(count, 0, static_cast<int>(spheres_.size()));
}

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
    distances_ = std::move(distances);
    std::sort(distances_.begin(), distances_.end());
}

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
    referencePoint_ = point;
    // Without this, the next Update would overwrite the fixed point with the transform's position.
    referenceTransform_ = nullptr;
}

void CullingGroup::SetDistanceReferencePoint(Transform* t) {
    referenceTransform_ = t;
    if (t) referencePoint_ = t->position();
}

void CullingGroup::SetViewProjection(const Matrix4x4& vp) {
    SetTargetViewProjection([vp]() -> std::optional<Matrix4x4> { return vp; });
}

bool CullingGroup::IsVisible(int index) const {
    if (index < 0 || index >= static_cast<int>(states_.size())) return false;
    return states_[static_cast<size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
    if (index < 0 || index >= static_cast<int>(states_.size())) return 0;
    return states_[static_cast<size_t>(index)].band;
}

int CullingGroup::QueryIndices(bool visible, std::vector<int>& result) const {
    result.clear();
    // Spheres whose visibility was never evaluated appear in neither the visible nor the hidden
    // list.
    for (int i = 0; i < count_; ++i)
        if (states_[static_cast<size_t>(i)].known && states_[static_cast<size_t>(i)].visible == visible)
            result.push_back(i);
    return static_cast<int>(result.size());
}

int CullingGroup::BandOf(float distance) const {
    // Counts the limits that are <= distance, which needs them sorted. With {100, 200}, 99 gives
    // band 0, 100 gives 1 and 200 gives 2.
    return static_cast<int>(std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin());
}

void CullingGroup::Update() {
    if (disposed_ || !enabled) return;
    if (Transform* t = referenceTransform_.get()) referencePoint_ = t->position();
    std::optional<Frustum> frustum;
    if (viewProjection_) {
        if (auto vp = viewProjection_()) frustum = Frustum::FromViewProjection(*vp);
    } else if (Camera* main = Camera::main()) {
        frustum = Frustum::FromViewProjection(main->viewProjectionMatrix());
    }

    std::vector<CullingGroupEvent> events;
    for (int i = 0; i < count_; ++i) {
        const BoundingSphere& s = spheres_[static_cast<size_t>(i)];
        State& st = states_[static_cast<size_t>(i)];
        // Without a frustum the previous visibility carries over, while bands are still updated.
        const bool visible = frustum ? frustum->IntersectsSphere(s.position, s.radius) : st.visible;
        const float distance = std::max(0.0f, Vector3::Distance(referencePoint_, s.position) - s.radius);
        const int band = BandOf(distance);
        if (!frustum && !st.known) {
            // Without a camera nothing is known about visibility yet; report bands only.
            if (band != st.band) events.push_back({i, st.visible, st.visible, band, st.band});
            // known stays false, so the first frame with a frustum still reports initial
            // visibility.
            st.band = band;
            continue;
        }
        if (!st.known) {
            // The opposite visibility forces a change, while equal bands show no band change.
            events.push_back({i, visible, !visible, band, band});
        } else if (visible != st.visible || band != st.band) {
            events.push_back({i, visible, st.visible, band, st.band});
        }
        st = {visible, band, true};
    }
    for (const CullingGroupEvent& e : events) {
        // A listener may dispose the group, which must stop the remaining events.
        if (disposed_) break;
        try {
            onStateChanged.Invoke(e);
        } catch (const MissingReferenceError& err) {
            // A listener that touches a destroyed object is logged and later events still go out;
            // other exception types propagate.
            Debug::LogError(std::string("CullingGroup state-change listener: ") + err.what());
        }
    }
}

}  // namespace engine

#pragma once
// Collider: the base of every collider component. A collider takes part in queries and trigger
// detection while it is enabled and its object is active; its shape follows its transform's world
// pose and scale.
//
// A collider with a Rigidbody on its object or a parent is dynamic (its pose is read at every query
// and fixed step); any other collider is static and sits in the broad phase. A static collider's
// pose, shape parameters, layer and trigger flag are picked up at the start of each frame and by
// Physics::SyncTransforms() (or at every query with Physics::autoSyncTransforms); one seen moving
// lately is also checked at every fixed step, so a static trigger that keeps moving in FixedUpdate
// is followed step by step from the frame after it starts. Adding, enabling, disabling or
// destroying a collider counts at once. A collider joins when it wakes (OnEnable), so the colliders
// of a scene or template being built join when the build ends.
#include <cstring>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/geometry.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/world_shape.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// The parameters a shape is made from, compared bytewise to notice edits (engine-internal).
struct ShapeParams {
    float values[8]{};
    const void* data = nullptr;
    bool operator==(const ShapeParams& o) const { return std::memcmp(this, &o, sizeof(ShapeParams)) == 0; }
};

class Collider : public Behaviour {
public:
    // A trigger reports overlaps (OnTriggerEnter) instead of being solid; queries may skip it.
    bool isTrigger = false;

    // The Rigidbody on this object or its nearest parent that has one; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider at its transform's current pose.
    Bounds bounds() const;
    // The collider's point nearest to `point`, at the current pose. A point inside a sphere, box or
    // capsule, or under a terrain, is returned as it is.
    Vector3 ClosestPoint(const Vector3& point) const;
    // A ray against this collider alone, whatever its layer, trigger flag or enabled state.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Engine-internal: the shape at a world pose, and the parameters it is made from.
    virtual WorldShape ComputeShape(const Pose& pose) const = 0;
    virtual ShapeParams Params() const = 0;

    void OnEnable() final;
    void OnDisable() final;
    ~Collider() override;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;

    // What the collider looked like when its shape was last computed: each transform from its own up
    // to the root (local values and parent), its shape parameters, layer and trigger flag.
    class Snapshot {
    public:
        enum class Change { None, Moved, Reparented };
        void Capture(const Collider& c);
        Change Compare(const Collider& c) const;
        int layer() const { return layer_; }
        bool trigger() const { return trigger_; }

    private:
        struct Link {
            const Transform* transform;
            const Transform* parent;
            Vector3 position;
            Quaternion rotation;
            Vector3 scale;
        };
        std::vector<Link> links_;
        ShapeParams params_;
        int layer_ = 0;
        bool trigger_ = false;
    };

    // Kept by PhysicsWorld while the collider is registered.
    bool registered_ = false;
    bool dynamic_ = false;
    bool placed_ = false;  // in the static or dynamic list (not waiting to be placed)
    int slot_ = -1;        // index in its list
    uint32_t serial_ = 0;  // unique per registration: pair keys and event order
    bool hot_ = false;       // a static seen moving lately: checked at every fixed step too
    uint32_t lastMoved_ = 0; // the sync round it was last seen changed in
    WorldShape shape_;
    Snapshot snapshot_;
    Ref<Rigidbody> body_;
};

}  // namespace engine

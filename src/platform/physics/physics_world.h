#pragma once
// PhysicsWorld: the World's physics service. It keeps the registered colliders, a BVH broad phase
// over the static ones, answers the queries that Physics forwards, and detects trigger overlaps
// once per fixed step.
//
// Triggers: each fixed step finds the pairs of overlapping colliders in which at least one is a
// trigger and at least one side has a Rigidbody (colliders of the same body never pair). A pair
// that was not overlapping at the last step gets OnTriggerEnter on both sides, each with the other
// collider: on the collider's object and, when its Rigidbody sits on another object, there too.
// A pair that persists does not fire again; one that ends and begins again does. Disabling,
// deactivating or destroying either side forgets the pair. Events go out in registration order
// of the pairs, after detection, so handlers may change colliders freely.
#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/bvh.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class Collider;

class PhysicsWorld : public WorldService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest hit within maxDistance on a collider whose layer is in layerMask (and that is not
    // a trigger unless hitTriggers). A ray that starts inside a sphere, box or capsule does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* hit);
    // One hit per collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers);
    // The colliders that share a point with the sphere (for the call's use only: not kept).
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers);

    // Picks up every static collider's moves and edits now (also done at each frame start).
    void SyncTransforms();
    // One fixed step's trigger detection and OnTriggerEnter delivery (the FixedStep hook).
    void DetectTriggers();

    // Registered colliders: enabled, on active objects.
    size_t colliderCount() const { return statics_.size() + dynamics_.size() + pending_.size(); }

    // Engine-internal: colliders register while enabled and active; bodies report being added or removed.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void BodiesChanged() { bodiesChanged_ = true; }

private:
    struct Contact {
        uint64_t key;
        Collider* a;
        Collider* b;
    };

    // Which static colliders to look at for moves and edits: none, the recently moving ones, all.
    enum class Sync { None, Hot, All };
    void Prepare(Sync sync);
    void NoteStaticChange(Collider& c);
    void Refresh(Collider& c);
    void Place(Collider& c, bool dynamic);
    void Remove(Collider& c);
    void Reclassify(std::vector<Collider*>& list, bool wantDynamic);
    void RebuildBroadPhase();
    void RefitBroadPhase();
    void Deliver(const Ref<Collider>& self, const Ref<Collider>& other);

    // Raw pointers: a collider removes itself in OnDisable and in its destructor, so none dangles.
    std::vector<Collider*> statics_;   // broad-phase items, by slot
    std::vector<Collider*> dynamics_;  // with a Rigidbody: checked one by one
    std::vector<Collider*> pending_;   // registered since the last query or step
    std::vector<Collider*> hot_;       // statics seen moving lately
    std::vector<Collider*> moving_;    // scratch
    uint32_t syncRound_ = 0;
    phys::Bvh tree_;
    std::vector<Bounds> staticBoxes_;
    std::vector<uint32_t> solidLayers_, triggerLayers_;  // per tree node: layer bits below it
    bool rebuild_ = false;
    bool bodiesChanged_ = false;
    uint32_t nextSerial_ = 1;
    std::vector<uint64_t> overlaps_;  // sorted pair keys found at the last step
    std::vector<Contact> contacts_;   // scratch
    World::HookId frameHook_ = 0, stepHook_ = 0;
};

}  // namespace engine

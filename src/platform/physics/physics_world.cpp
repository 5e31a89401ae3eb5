/*
 * Keeps registered colliders sorted into static and dynamic lists, answers ray and sphere queries
 * over them, and reports new trigger overlaps. A registered collider waits in pending_ until
 * Prepare, which each query and fixed step runs before reading shapes, caches its shape and places
 * it by whether it has a body. Statics are found through a tree whose item numbers are their slots
 * in statics_, while dynamics are scanned one by one. Changes to the static list only set
 * rebuild_, so the tree must not be read until Prepare has finished.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// The lower serial in the high half: one key per unordered pair, ordered by registration.
uint64_t PairKey(uint32_t sa, uint32_t sb) {
    // Serials 7 and 3 give (3 << 32) | 7 in either order. Unregister relies on this layout to pick
    // out a collider's pairs by half.
    return sa < sb ? (uint64_t{sa} << 32) | sb : (uint64_t{sb} << 32) | sa;
}

// Reads the live layer and trigger flag, whereas the tree's node masks come from the last
// snapshot. The masks only skip whole subtrees, so each candidate still has to pass here.
bool Accepts(const Collider& c, int layerMask, bool hitTriggers) {
    return (LayerBit(c.gameObject().layer) & layerMask) != 0 && (hitTriggers || !c.isTrigger);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    World& w = World::current();
    // Late in the input phase, so that input hooks that move things run first.
    frameHook_ = w.AddHook(World::Phase::Input, [this] { SyncTransforms(); }, 1000);
    stepHook_ = w.AddHook(World::Phase::FixedStep, [this] { DetectTriggers(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hooks capture this, so they must go before the object does. During teardown there may be
    // no current World left to remove them from.
    if (World* w = World::currentOrNull()) {
        w->RemoveHook(frameHook_);
        w->RemoveHook(stepHook_);
    }
    // Colliders can outlive this service. With registered_ cleared, a later Unregister returns at
    // its first test, and with hot_ cleared a later registration starts cold.
    for (auto* list : {&statics_, &dynamics_, &pending_})
        for (Collider* c : *list) {
            c->registered_ = false;
            c->hot_ = false;
        }
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Register(Collider& c) {
    if (c.registered_) return;
    // Only queues the collider: its shape and body are looked up at the next Prepare. The serial
    // is new on every registration, so a collider that is disabled and enabled again forms new
    // pairs.
    c.registered_ = true;
    c.placed_ = false;
    c.serial_ = nextSerial_++;
    pending_.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    // placed_ tells whether the collider sits in a slot of the static or dynamic list or still
    // waits in pending_.
    if (c.placed_) {
        Remove(c);
    } else {
        std::erase(pending_, &c);
    }
    const uint64_t s = c.serial_;
    // Forgets the pairs with this collider in either half. Erasing keeps the remaining keys in
    // order, which the binary search in DetectTriggers needs.
    std::erase_if(overlaps_, [s](uint64_t k) { return (k >> 32) == s || (k & 0xffffffffu) == s; });
    c.body_ = nullptr;
}

// Appends to one list and records the slot, so that Remove needs no search. A static's slot is
// also its item number in the tree, hence the rebuild; dynamics are not in the tree.
void PhysicsWorld::Place(Collider& c, bool dynamic) {
    auto& list = dynamic ? dynamics_ : statics_;
    c.dynamic_ = dynamic;
    c.placed_ = true;
    c.slot_ = static_cast<int>(list.size());
    c.body_ = dynamic ? c.attachedRigidbody() : nullptr;
    list.push_back(&c);
    if (!dynamic) rebuild_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
    auto& list = c.dynamic_ ? dynamics_ : statics_;
    // Fills the gap with the last element: removing slot 1 of 4 moves slot 3 into slot 1. If c is
    // itself the last, these lines write its own slot, so slot_ may become -1 only afterwards.
    Collider* last = list.back();
    list[c.slot_] = last;
    last->slot_ = c.slot_;
    list.pop_back();
    c.placed_ = false;
    c.slot_ = -1;
    if (c.hot_) {
        c.hot_ = false;
        std::erase(hot_, &c);
    }
    if (!c.dynamic_) rebuild_ = true;
}

// Shape and snapshot are taken together, so a later Compare that finds no change means the cached
// shape still holds.
void PhysicsWorld::Refresh(Collider& c) {
    c.shape_ = c.ComputeShape(Pose::Of(c.transform()));
    c.snapshot_.Capture(c);
}

// Moves the colliders in moving_ into the other list.
void PhysicsWorld::Reclassify(std::vector<Collider*>& list, bool wantDynamic) {
    // The list must be separate from statics_ and dynamics_, because Remove and Place reorder
    // both. Callers therefore gather candidates first and move them after their loop.
    for (Collider* c : list) {
        Remove(*c);
        Place(*c, wantDynamic);
    }
    list.clear();
}

namespace {
// Sync rounds (frame starts and fixed steps) a static must stay still before it stops being
// checked at every step.
constexpr uint32_t kCoolingRounds = 100;
}  // namespace

void PhysicsWorld::NoteStaticChange(Collider& c) {
    // Restarts the cooling count on every change; the hot_ flag keeps the collider from entering
    // the list twice.
    c.lastMoved_ = syncRound_;
    if (!c.hot_) {
        c.hot_ = true;
        hot_.push_back(&c);
    }
}

// Settles list membership first, then shapes, then the tree, since the tree is built from the
// final static list and its bounds. Even with Sync::None it places pending colliders and refreshes
// dynamics; only the check of statics for moves is left out.
void PhysicsWorld::Prepare(Sync sync) {
    if (bodiesChanged_) {
        // A body was added or removed somewhere: every collider may have changed sides.
        bodiesChanged_ = false;
        for (Collider* c : statics_)
            if (c->attachedRigidbody()) moving_.push_back(c);
        Reclassify(moving_, true);
        for (Collider* c : dynamics_) {
            // A collider that stays dynamic may now belong to another body, so the cached pointer
            // is renewed for all of them, not just for those that lost theirs.
            c->body_ = c->attachedRigidbody();
            if (!c->body_) moving_.push_back(c);
        }
        Reclassify(moving_, false);
    }
    for (Collider* c : pending_) {
        Refresh(*c);
        Place(*c, c->attachedRigidbody() != nullptr);
    }
    pending_.clear();

    bool moved = false;
    if (sync != Sync::None) {
        // Rounds count syncs only, so plain queries do not cool a hot collider.
        ++syncRound_;
        auto check = [&](Collider* c) {
            const auto change = c->snapshot_.Compare(*c);
            if (change == Collider::Snapshot::Change::None) return false;
            Refresh(*c);
            moved = true;
            NoteStaticChange(*c);
            // Reparenting can put a static under a body. It is only noted here, because moving it
            // now would alter the list being walked.
            if (change == Collider::Snapshot::Change::Reparented && c->attachedRigidbody()) moving_.push_back(c);
            return true;
        };
        if (sync == Sync::All) {
            for (Collider* c : statics_) check(c);
        } else {
            for (size_t i = 0; i < hot_.size();) {
                Collider* c = hot_[i];
                // A collider last moved in round 40 is dropped in round 141, the first where the
                // difference exceeds 100. The last entry takes its place, so i stays put to check
                // that one too.
                if (!check(c) && syncRound_ - c->lastMoved_ > kCoolingRounds) {
                    c->hot_ = false;
                    hot_[i] = hot_.back();
                    hot_.pop_back();
                    continue;
                }
                ++i;
            }
        }
        Reclassify(moving_, true);
    }
    // Dynamics are compared on every call, so queries see their current poses without a sync. One
    // that has lost its body by reparenting becomes static, which sets rebuild_ in time for the
    // test below.
    for (Collider* c : dynamics_) {
        const auto change = c->snapshot_.Compare(*c);
        if (change == Collider::Snapshot::Change::None) continue;
        Refresh(*c);
        if (change == Collider::Snapshot::Change::Reparented) {
            c->body_ = c->attachedRigidbody();
            if (!c->body_) moving_.push_back(c);
        }
    }
    Reclassify(moving_, false);

    // A rebuild ends with a refit, so one branch is enough. If statics only moved or were edited,
    // the items are unchanged and the existing tree can be kept.
    if (rebuild_) {
        RebuildBroadPhase();
    } else if (moved) {
        RefitBroadPhase();
    }
}

void PhysicsWorld::RebuildBroadPhase() {
    rebuild_ = false;
    staticBoxes_.resize(statics_.size());
    for (size_t i = 0; i < statics_.size(); ++i) staticBoxes_[i] = statics_[i]->shape_.bounds;
    tree_.Build(staticBoxes_);
    RefitBroadPhase();
}

void PhysicsWorld::RefitBroadPhase() {
    for (size_t i = 0; i < statics_.size(); ++i) staticBoxes_[i] = statics_[i]->shape_.bounds;
    tree_.Refit(staticBoxes_);
    // Solids and triggers get separate masks per node, so a query that ignores triggers can skip a
    // subtree holding nothing else. A static contributes its bit to one mask and 0 to the other.
    tree_.Aggregate(solidLayers_, [&](int item) {
        const Collider* c = statics_[item];
        return c->snapshot_.trigger() ? 0u : static_cast<uint32_t>(LayerBit(c->snapshot_.layer()));
    });
    tree_.Aggregate(triggerLayers_, [&](int item) {
        const Collider* c = statics_[item];
        return c->snapshot_.trigger() ? static_cast<uint32_t>(LayerBit(c->snapshot_.layer())) : 0u;
    });
}

void PhysicsWorld::SyncTransforms() { Prepare(Sync::All); }

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* out) {
    const Vector3 dir = ray.direction.normalized();
    // A zero direction has no ray to follow. The negated comparison also turns away a NaN
    // distance, which a plain maxDistance < 0 would let through.
    if (dir == Vector3::zero || !(maxDistance >= 0)) return false;
    Prepare(Physics::autoSyncTransforms ? Sync::All : Sync::None);
    Ray r;
    r.origin = ray.origin;
    r.direction = dir;
    const bool backfaces = Physics::queriesHitBackfaces;
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    bool found = false;
    RaycastHit best;
    // Each hit lowers limit to its own distance, so later candidates are tested against a shorter
    // ray and the last one accepted is the nearest.
    auto consider = [&](Collider* c, float& limit) {
        if (!Accepts(*c, layerMask, hitTriggers)) return;
        RaycastHit h;
        if (!RaycastShape(c->shape_, r, limit, backfaces, h)) return;
        limit = h.distance;
        best = h;
        best.collider = c;
        found = true;
    };
    float limit = maxDistance;
    const Vector3 inv = phys::Bvh::InverseDirection(r.direction);
    tree_.Raycast(
        r.origin, r.direction, limit,
        [&](int n) { return ((solidLayers_[n] | (hitTriggers ? triggerLayers_[n] : 0u)) & mask) != 0; },
        [&](int item, float& tMax) {
            // The item's own box first: cheaper than its shape, and than reading its object's layer.
            float enter;
            const Bounds& box = staticBoxes_[item];
            if (!phys::Bvh::Slab(box.min(), box.max(), r.origin, inv, tMax, enter)) return;
            consider(statics_[item], tMax);
            // Carries the nearest static hit over to the scan of dynamics below. After a hit at 4,
            // a dynamic whose box is entered at 6 is skipped without testing its shape.
            limit = std::min(limit, tMax);
        });
    for (Collider* c : dynamics_) {
        float enter;
        if (c->shape_.bounds.IntersectRay(r, enter) && enter <= limit) consider(c, limit);
    }
    // A miss leaves the caller's hit untouched, and out may be null when only the answer matters.
    if (found && out) *out = best;
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero || !(maxDistance >= 0)) return hits;
    Prepare(Physics::autoSyncTransforms ? Sync::All : Sync::None);
    Ray r;
    r.origin = ray.origin;
    r.direction = dir;
    const bool backfaces = Physics::queriesHitBackfaces;
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    auto consider = [&](Collider* c) {
        if (!Accepts(*c, layerMask, hitTriggers)) return;
        RaycastHit h;
        // Tests against the full maxDistance each time, unlike Raycast, so a near hit does not
        // hide those behind it.
        if (!RaycastShape(c->shape_, r, maxDistance, backfaces, h)) return;
        h.collider = c;
        hits.push_back(h);
    };
    tree_.Raycast(
        r.origin, r.direction, maxDistance,
        [&](int n) { return ((solidLayers_[n] | (hitTriggers ? triggerLayers_[n] : 0u)) & mask) != 0; },
        [&](int item, float&) { consider(statics_[item]); });
    for (Collider* c : dynamics_) {
        float enter;
        if (c->shape_.bounds.IntersectRay(r, enter) && enter <= maxDistance) consider(c);
    }
    // Being stable, the sort keeps statics ahead of dynamics at equal distances, as they were
    // collected in that order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
    std::vector<Collider*> found;
    // Rejects negative and NaN radii; zero passes and asks about a single point.
    if (!(radius >= 0)) return found;
    Prepare(Physics::autoSyncTransforms ? Sync::All : Sync::None);
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    auto consider = [&](Collider* c) {
        if (Accepts(*c, layerMask, hitTriggers) && ShapesOverlap(sphere, c->shape_)) found.push_back(c);
    };
    tree_.Query(
        sphere.bounds, [&](int n) { return ((solidLayers_[n] | (hitTriggers ? triggerLayers_[n] : 0u)) & mask) != 0; },
        [&](int item) {
            consider(statics_[item]);
            return true;
        });
    for (Collider* c : dynamics_) consider(c);
    return found;
}

// ---------------------------------------------------------------- triggers

void PhysicsWorld::DetectTriggers() {
    // Checks only recently moved statics, to keep steps cheap. A static that starts moving is
    // noticed at a frame start or an explicit sync, and is then followed at each step.
    Prepare(Sync::Hot);
    contacts_.clear();
    for (size_t i = 0; i < dynamics_.size(); ++i) {
        Collider* d = dynamics_[i];
        const bool dTrigger = d->isTrigger;
        const Bounds& box = d->shape_.bounds;
        // A solid collider can pair only with triggers, so it skips subtrees without any; a
        // trigger pairs with both kinds.
        tree_.Query(
            box, [&](int n) { return dTrigger ? (solidLayers_[n] | triggerLayers_[n]) != 0 : triggerLayers_[n] != 0; },
            [&](int item) {
                Collider* s = statics_[item];
                if ((dTrigger || s->isTrigger) && s->shape_.bounds.Intersects(box) && ShapesOverlap(d->shape_, s->shape_))
                    contacts_.push_back({PairKey(d->serial_, s->serial_), d, s});
                return true;
            });
        // Starting at i + 1 meets each dynamic pair once. Two statics are never compared, since a
        // pair needs a body on at least one side.
        for (size_t j = i + 1; j < dynamics_.size(); ++j) {
            Collider* e = dynamics_[j];
            if (!dTrigger && !e->isTrigger) continue;
            if (d->body_ == e->body_) continue;  // parts of one body
            if (ShapesOverlap(d->shape_, e->shape_)) contacts_.push_back({PairKey(d->serial_, e->serial_), d, e});
        }
    }
    // Key order serves twice: it makes events follow registration order, and it leaves the key
    // list sorted for the next step's binary search.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

    // New pairs: in this step's contacts but not in the last step's overlaps.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    std::vector<uint64_t> now;
    now.reserve(contacts_.size());
    for (const Contact& c : contacts_) {
        now.push_back(c.key);
        if (!std::binary_search(overlaps_.begin(), overlaps_.end(), c.key)) {
            const bool aFirst = c.a->serial_ < c.b->serial_;
            entered.emplace_back(aFirst ? c.a : c.b, aFirst ? c.b : c.a);
        }
    }
    // Must happen before any handler runs: a handler that disables a collider makes Unregister
    // erase its pairs from overlaps_, and a later swap would bring them back.
    overlaps_.swap(now);
    contacts_.clear();

    for (auto& [a, b] : entered) {
        Deliver(a, b);
        Deliver(b, a);
    }
}

void PhysicsWorld::Deliver(const Ref<Collider>& self, const Ref<Collider>& other) {
    Collider* s = self.get();
    Collider* o = other.get();
    if (!s || !o) return;
    GameObject& go = s->gameObject();
    go.SendTriggerEnter(*o);
    // The handler just called may have destroyed either collider, so both are fetched again. The
    // body is also looked up anew, and is notified only if it sits on another object, so that no
    // object gets the event twice.
    s = self.get();
    o = other.get();
    if (!s || !o) return;
    Rigidbody* body = s->attachedRigidbody();
    if (body && &body->gameObject() != &go) body->gameObject().SendTriggerEnter(*o);
}

}  // namespace engine

/*
 * Compares the scene's ray and sphere queries with a plain loop over the same colliders. The
 * fixture's list of colliders is the reference, so it has to match what is alive in the world at
 * each query. The test fills the world, queries it, then moves, relabels, removes and adds
 * colliders, running a frame after each round of changes before it queries again. The random
 * generator is seeded once at the start, so the order of the random calls decides the whole scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics_fixture.h"
#include "platform/core/world.h"
#include "platform/math/random.h"

namespace physics_test {
namespace {

// Many colliders of every convex kind, some on bodies, on random layers; queries through the broad
// phase must give what testing every collider one by one gives, also after moves, removals and
// additions (the tree's refit and rebuild paths).
class BroadPhase : public ::testing::Test {
protected:
    testkit::TestWorld t;
    // Holds the colliders the helpers test one by one. Entries must leave it when their objects
    // are destroyed, or the helpers would read dead pointers.
    std::vector<Collider*> all;

    // The index fixes the kind of collider and the rest is random. For example, 70 gives a box (70
    // % 3 = 1) that is a trigger (70 % 7 = 0) and has a body (70 % 10 = 0).
    Collider* AddRandom(int i) {
        auto* go = GameObject::Create(std::to_string(i));
        go->transform().localPosition = {Random::Range(-60.0f, 60.0f), Random::Range(-10.0f, 10.0f), Random::Range(-60.0f, 60.0f)};
        go->transform().localRotation = Random::rotation();
        go->layer = Random::Range(0, 6);
        Collider* c;
        switch (i % 3) {
            case 0: c = go->AddComponent<SphereCollider>(Random::Range(0.3f, 3.0f)); break;
            case 1:
                c = go->AddComponent<BoxCollider>(
                    Vector3{Random::Range(0.3f, 6.0f), Random::Range(0.3f, 6.0f), Random::Range(0.3f, 6.0f)});
                break;
            // In this branch i % 3 is always 2, so all capsules get 2 as their last argument.
            default: c = go->AddComponent<CapsuleCollider>(Random::Range(0.2f, 1.5f), Random::Range(1.0f, 8.0f), i % 3); break;
        }
        c->isTrigger = i % 7 == 0;
        if (i % 10 == 0) go->AddComponent<Rigidbody>();
        return c;
    }

    void ExpectRaysAgree(int rays) {
        for (int r = 0; r < rays; ++r) {
            const Ray ray(Vector3{Random::Range(-70.0f, 70.0f), Random::Range(-15.0f, 15.0f), Random::Range(-70.0f, 70.0f)},
                          Random::onUnitSphere());
            const int mask = Random::Range(0, 2) ? Physics::AllLayers : Random::Range(1, 64);
            const bool triggers = Random::Range(0, 2) == 1;
            const float maxDistance = Random::Range(20.0f, 200.0f);
            Collider* expected = nullptr;
            float nearest = maxDistance;
            for (Collider* c : all) {
                // The same layer and trigger filter as the query below, applied by hand.
                if (!(LayerBit(c->gameObject().layer) & mask) || (c->isTrigger && !triggers)) continue;
                RaycastHit h;
                // The nearest hit so far is the limit for the next collider: after a hit at 40, a
                // later one counts only within 40. What remains at the end is the closest hit of
                // all.
                if (c->Raycast(ray, h, nearest)) {
                    nearest = h.distance;
                    expected = c;
                }
            }
            RaycastHit hit;
            const bool found = Physics::Raycast(ray, hit, maxDistance, mask,
                                                triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
            // A failed assert leaves this helper at once, so only the first such mismatch is
            // reported.
            ASSERT_EQ(found, expected != nullptr) << "ray " << r;
            if (found) {
                // Only the distance is compared, since rounding may decide which of two nearly
                // equal hits wins.
                EXPECT_NEAR(hit.distance, nearest, 1e-3f) << "ray " << r;
            }
        }
    }

    void ExpectOverlapsAgree(int spheres) {
        for (int s = 0; s < spheres; ++s) {
            const Vector3 p{Random::Range(-60.0f, 60.0f), Random::Range(-10.0f, 10.0f), Random::Range(-60.0f, 60.0f)};
            const float radius = Random::Range(0.5f, 8.0f);
            size_t expected = 0;
            // A sphere touches a collider when the collider's closest point lies within the
            // radius. Triggers and all layers count here, as the query is called without filters.
            for (Collider* c : all) expected += (c->ClosestPoint(p) - p).sqrMagnitude() <= radius * radius;
            EXPECT_EQ(Physics::OverlapSphere(p, radius).size(), expected) << "sphere " << s;
        }
    }
};

TEST_F(BroadPhase, AgreesWithTestingEveryColliderThroughChanges) {
    Random::InitState(11);
    for (int i = 0; i < 600; ++i) all.push_back(AddRandom(i));
    ExpectRaysAgree(400);
    ExpectOverlapsAgree(100);

    // List index and creation index still match here, so the steps of three pick out the 200
    // spheres.
    for (size_t i = 0; i < all.size(); i += 3) all[i]->transform().localPosition += Random::insideUnitSphere() * 15;
    for (size_t i = 1; i < all.size(); i += 11) all[i]->gameObject().layer = 5;
    t.Frames(1);
    ExpectRaysAgree(300);

    // The objects are destroyed while the list still points to them; only then are the 100 entries
    // dropped. The new ones bring the count back to 600.
    for (size_t i = 0; i < 100; ++i) Destroy(&all[i]->gameObject());
    all.erase(all.begin(), all.begin() + 100);
    for (int i = 600; i < 700; ++i) all.push_back(AddRandom(i));
    t.Frames(1);
    ExpectRaysAgree(300);
    ExpectOverlapsAgree(100);
}

}  // namespace
}  // namespace physics_test

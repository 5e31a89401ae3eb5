/*
 * Follows objects and components from Destroy to their removal, watching Refs go empty and reading
 * the callbacks that Recorder writes into a Journal. Destroy only marks its target; the removal
 * takes place when a later t.Frames call finishes the frame. The tests therefore check state both
 * before and after stepping.
 */
#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/core/recorder.h"
#include "support/test_world.h"

using namespace engine;
using testkit::Journal;
using testkit::Recorder;

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndEmptiesRefsOfTheWholeTree) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    Ref<Recorder> parentRec = parent->AddComponent<Recorder>(&j, "P", false);
    Ref<Recorder> childRec = child->AddComponent<Recorder>(&j, "C", false);
    Ref<GameObject> childRef = child;
    t.Frames(1);
    // Drops the startup callbacks so that the comparison below holds teardown alone.
    j.Clear();

    Destroy(parent);
    EXPECT_TRUE(parentRec) << "still there until the frame ends";
    EXPECT_TRUE(parent->destroyPending());
    t.Frames(1);
    EXPECT_FALSE(parentRec);
    EXPECT_FALSE(childRec);
    EXPECT_FALSE(childRef);
    // The whole tree is disabled before anything in it gets OnDestroy, and the parent goes first
    // in both passes.
    EXPECT_EQ(j.Joined(), "P:OnDisable C:OnDisable P:OnDestroy C:OnDestroy");
    EXPECT_EQ(t.world().objectCount(), 0u);
}

TEST(Destroy, ASingleComponentLeavesItsObjectInPlace) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    auto* go = GameObject::Create("A");
    // With false as its last argument the Recorder leaves out the per-frame entries, so no Update
    // or Late is expected below.
    Ref<Recorder> rec = go->AddComponent<Recorder>(&j, "A", false);
    Ref<GameObject> object = go;
    Destroy(rec);
    Destroy(rec);  // twice is harmless
    t.Frames(1);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.Joined(), "A:Awake A:OnEnable A:Start A:OnDisable A:OnDestroy");
}

TEST(Destroy, WithADelayWaitsScaledTime) {
    testkit::TestWorld t(0.1);
    Ref<GameObject> go = GameObject::Create("A");
    Destroy(go.get(), 0.5f);
    // Frames last 0.1 s, so 0.4 s have passed here, short of the 0.5 s delay. Two more frames make
    // 0.6 s, which keeps both checks off the exact boundary.
    t.Frames(4);
    EXPECT_TRUE(go);
    t.Frames(2);
    EXPECT_FALSE(go);
}

namespace {
// Destroys its own object in Awake, as a duplicate singleton does.
struct SelfDestroyer : Behaviour {
    void Awake() override { Destroy(&gameObject()); }
};
}  // namespace

TEST(Destroy, AnObjectDestroyingItselfInAwakeIsGoneThatFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    auto* go = GameObject::Create("dup");
    go->AddComponent<SelfDestroyer>();
    Ref<Recorder> rec = go->AddComponent<Recorder>(&j, "R", true);
    t.Frames(1);
    EXPECT_FALSE(rec);
    // Removal waits for the end of the frame, so the Recorder on the doomed object still lives
    // through one full frame before it is torn down.
    EXPECT_EQ(j.Joined(), "R:Awake R:OnEnable R:Start R:Update R:Late R:OnDisable R:OnDestroy");
}


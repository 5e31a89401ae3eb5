/*
 * Drives a delegator that unpacks swipe and reach records from event data and passes them on to
 * its registered listeners. Ear components stand in for the listeners; they append a tagged line
 * to a shared vector, so one comparison checks who was called, in which order and with what value.
 * The list fills from the active listeners in the world when the delegator is created and again on
 * scene loads, and can be changed by hand through ClearList and RegisterInteractionListener.
 * Whether an ear exists before or after the delegator therefore decides how it gets onto the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "input/gesture_fakes.h"
#include "input/gesture_records.h"
#include "input/zorlan_interaction_delegator.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/test_world.h"

using gesture_test::Ear;

namespace {

// The ear keeps a raw pointer to heard, which is why the tests declare the vector before the
// TestWorld: the world and its ears are then destroyed first. The tag also names the object, so it
// has to be used before it is moved from.
Ear* MakeEar(testkit::TestWorld& t, std::vector<std::string>& heard, std::string tag, bool throws = false) {
    auto* ear = t.Make<Ear>(tag);
    ear->heard = &heard;
    ear->tag = std::move(tag);
    ear->throws = throws;
    return ear;
}

kolvat::EventData Carrying(std::shared_ptr<const kolvat::EventPayload> record) {
    kolvat::EventData data;
    data.Data = std::move(record);
    return data;
}

kolvat::EventData SwipeEvent(int direction) {
    auto swipe = std::make_shared<SwipeData>();
    swipe->swipeDirection = direction;
    return Carrying(swipe);
}

kolvat::EventData ReachEvent(int prediction) {
    auto reach = std::make_shared<ReachData>();
    reach->reachPrediction = prediction;
    return Carrying(reach);
}

}  // namespace

TEST(ZorlanInteractionDelegator, HandsEachRecordToEveryListenerInRegistrationOrder) {
    std::vector<std::string> heard;
    testkit::TestWorld t;
    auto* delegator = t.Make<ZorlanInteractionDelegator>("Delegator");
    auto* a = MakeEar(t, heard, "a");
    auto* b = MakeEar(t, heard, "b");
    // Leaves only the three registrations below on the list, so the expected order depends on them
    // alone.
    delegator->ClearList();
    delegator->RegisterInteractionListener(b);
    delegator->RegisterInteractionListener(a);
    delegator->RegisterInteractionListener(b);  // twice: called twice

    delegator->OnSwipe(SwipeEvent(4));
    delegator->OnReach(ReachEvent(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"b swipe 4", "a swipe 4", "b swipe 4", "b reach 2", "a reach 2", "b reach 2"}));

    // A listener destroyed since it registered is passed over.
    heard.clear();
    engine::Destroy(&b->gameObject());
    // Lets the destruction finish. Both of b's entries are then skipped, while a still hears the
    // swipe.
    t.Frames(1);
    delegator->OnSwipe(SwipeEvent(1));
    EXPECT_EQ(heard, std::vector<std::string>{"a swipe 1"});

    // A delegator on its way out (replaced along with its bridge) hands nothing on.
    heard.clear();
    // No frame runs before the calls below, so they meet the delegator with its destruction still
    // pending.
    engine::Destroy(&delegator->gameObject());
    delegator->OnSwipe(SwipeEvent(1));
    delegator->OnReach(ReachEvent(1));
    EXPECT_TRUE(heard.empty());
}

TEST(ZorlanInteractionDelegator, AFailingListenerEndsThePassAndTheErrorReachesTheCaller) {
    std::vector<std::string> heard;
    testkit::TestWorld t;
    auto* delegator = t.Make<ZorlanInteractionDelegator>("Delegator");
    delegator->ClearList();
    // A braced list is evaluated left to right and in full before the loop starts, so all three
    // ears exist before the first is registered.
    for (auto* ear : {MakeEar(t, heard, "a"), MakeEar(t, heard, "bad", true), MakeEar(t, heard, "c")})
        delegator->RegisterInteractionListener(ear);
    EXPECT_THROW(delegator->OnSwipe(SwipeEvent(4)), std::runtime_error);
    // The failing ear writes its line before it throws; c has none because the pass stops there.
    EXPECT_EQ(heard, (std::vector<std::string>{"a swipe 4", "bad swipe 4"}));
}

TEST(ZorlanInteractionDelegator, ARecordOfTheWrongKindReachesNoListener) {
    std::vector<std::string> heard;
    testkit::TestWorld t;
    // Made before the delegator, so it is picked up on creation. Otherwise the empty result below
    // would only show that nobody was listening.
    MakeEar(t, heard, "a");
    auto* delegator = t.Make<ZorlanInteractionDelegator>("Delegator");
    delegator->OnSwipe(ReachEvent(2));
    delegator->OnReach(SwipeEvent(4));
    // Event data without any record is refused like a wrong one and accounts for the third logged
    // error.
    delegator->OnSwipe(kolvat::EventData{});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 3);
    EXPECT_TRUE(t.log().Contains("invalid cast"));
}

TEST(ZorlanInteractionDelegator, RegistersTheActiveListenersWhenCreatedAndAgainOnEverySceneLoad) {
    std::vector<std::string> heard;
    testkit::TestWorld t;
    // Runs on each load of "Next", so both loads below make a new ear, wired by hand because
    // MakeEar needs the TestWorld.
    engine::SceneManager::AddToBuildList("Next", [&heard](engine::Scene) {
        auto* ear = engine::GameObject::Create("c")->AddComponent<Ear>();
        ear->heard = &heard;
        ear->tag = "c";
    });
    MakeEar(t, heard, "a");
    // Deactivated before the delegator exists, so the search for active listeners misses it.
    MakeEar(t, heard, "hidden")->gameObject().SetActive(false);
    auto* persistent = MakeEar(t, heard, "kept");
    engine::DontDestroyOnLoad(&persistent->gameObject());

    // A slowed clock set beforehand shows that creating the delegator puts the time scale back to
    // 1.
    engine::Time::timeScale = 0.25f;
    auto* delegator = t.Make<ZorlanInteractionDelegator>("Delegator");
    engine::DontDestroyOnLoad(&delegator->gameObject());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    delegator->OnSwipe(SwipeEvent(4));
    EXPECT_EQ(heard, (std::vector<std::string>{"a swipe 4", "kept swipe 4"}));

    // Self-registered listeners go with the list on the next load; the new scene's are found.
    delegator->RegisterInteractionListener(persistent);
    // Before this load the list holds a, kept and kept again. A list that was merely extended
    // would call kept more than once afterwards; a leaves with its scene.
    engine::SceneManager::LoadScene("Next");
    t.Frames(1);
    heard.clear();
    delegator->OnSwipe(SwipeEvent(1));
    EXPECT_EQ(heard, (std::vector<std::string>{"kept swipe 1", "c swipe 1"}));

    // Once the delegator is gone, loads no longer reach it.
    engine::Destroy(&delegator->gameObject());
    // The destruction has to be complete before the next load, or the delegator could still be
    // there to receive it.
    t.Frames(1);
    engine::SceneManager::LoadScene("Next");
    t.Frames(1);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

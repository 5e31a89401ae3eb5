/*
 * Raises one event through a listener collection and counts the replies, to pin down that enabling
 * registers a listener once, disabling removes it, and the sender travels with the raise.
 */
#include <gtest/gtest.h>

#include "framework/kolvat_events.h"
#include "framework/so_values.h"
#include "support/test_world.h"

TEST(GameEvents, RegistrationIsOncePerListenerAndRaisesCarryTheirData) {
    testkit::TestWorld t;
    kolvat::GameEvent event;
    int calls = 0;
    std::string lastSender = "?";
    auto* collection = t.Make<GameEventListenerCollection>("Listeners");
    // Wired while disabled, so that enabling finds the event and response already set.
    collection->SetEnabled(false);
    collection->listners.resize(1);
    auto& listener = collection->listners[0];
    listener.gameEvent = &event;
    listener.eventResponse.AddListener([&](const kolvat::EventData& d) {
        ++calls;
        lastSender = d.Sender ? d.Sender->name : "";
    });
    collection->SetEnabled(true);
    listener.Init();  // twice: still once
    event.Raise(&collection->gameObject());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastSender, "Listeners");
    event.Raise(7);
    EXPECT_EQ(lastSender, "") << "Raise(7) is Raise()";

    collection->SetEnabled(false);
    collection->SetEnabled(true);
    EXPECT_EQ(event.listenerCount(), 1u);
    collection->SetEnabled(false);
    event.Raise();
    // Still 2, from the two raises while enabled; the last one finds no listener.
    EXPECT_EQ(calls, 2);

    kolvat::EventData data;
    data.Sender = &collection->gameObject();
    EXPECT_EQ(data.ToString(), "Listeners : ");
    EXPECT_EQ(kolvat::EventData{}.ToString(), " : ");
}

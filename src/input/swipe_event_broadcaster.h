#pragma once
// SwipeEventBroadcaster: turns every swipe, heard as a gesture listener, into its scene event
// _onSwipe (logging "swipe event"). It subscribes the scene's ZorlanBridge to swipes while enabled
// and unsubscribes it when disabled; the bridge has one flag for everyone, so disabling any
// broadcaster stops swipes for every listener until something subscribes again.
#include "input/zorlan_behaviour.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/core/event.h"

class SwipeEventBroadcaster : public ZorlanBehaviour, public IZorlanInteractionListener {
public:
    engine::Event<> _onSwipe;  // set per scene

    void OnReach(const ReachData& reachData) override;
    void OnSwipe(const SwipeData& swipeData) override;

    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// RollBurdRoll: hands the hand swipes to the chase player on the same object. It reads the polling
// bridge's swipe every frame and, as a gesture listener, takes the swipes the subscription bridge
// raises through the scene's delegator. It registers itself with the delegator before its first
// frame, and the delegator's scene sweep may register it as well, so one sensor swipe can arrive
// once per path and registration; the player's tricks accept only the first (a trick or boost in
// progress turns the rest into half rolls).
#include "input/zorlan_behaviour.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/core/ref.h"

class ChaserPlayer;

class RollBurdRoll : public ZorlanBehaviour, public IZorlanInteractionListener {
public:
    engine::Ref<ChaserPlayer> _player;  // on the same object, looked up before the first frame

    void OnReach(const ReachData& reachData) override;
    void OnSwipe(const SwipeData& swipeData) override;

    void Start() override;
    void Update() override;
};

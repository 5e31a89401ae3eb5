#pragma once
// SwipeFX: restarts its particle burst on each swipe of its side (isLeft), heard as a gesture
// listener. Any record that is not a left swipe counts as right, whatever its direction code.
// It subscribes to nothing itself: another listener in the scene turns swipes on.
#include "input/zorlan_behaviour.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

class SwipeFX : public ZorlanBehaviour, public IZorlanInteractionListener {
public:
    // Set per scene.
    bool isLeft = false;
    engine::Ref<engine::ParticleSystem> _pSystem;

    void OnReach(const ReachData& reachData) override;
    void OnSwipe(const SwipeData& swipeData) override;
};

#pragma once
// SwipeShower: shows each swipe on its animator (state "Left" or "Right" from the start) and flags it
// for the rest of the frame in class-wide counters that any component can read through swipeLeft()
// and swipeRight(). It takes swipes both from the polling bridge's direction and as a gesture
// listener, and subscribes the scene's ZorlanBridge to swipes before its first frame.
//
// A swipe sets its counter to 1; after all per-frame updates every instance takes 1 off both
// counters, so a flag reads true from the swipe until the end of that frame.
#include <cstdint>

#include "input/zorlan_behaviour.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/animation/animator.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class SwipeShower : public ZorlanBehaviour, public IZorlanInteractionListener {
public:
    engine::Ref<engine::Animator> anim;  // found in the children before the first frame

    static inline engine::ClassWide<int32_t> swipeLeftFrames{0};
    static inline engine::ClassWide<int32_t> swipeRightFrames{0};
    static bool swipeLeft() { return swipeLeftFrames.get() > 0; }
    static bool swipeRight() { return swipeRightFrames.get() > 0; }

    void SwipeLeft();
    void SwipeRight();

    void OnReach(const ReachData& reachData) override;
    void OnSwipe(const SwipeData& swipeData) override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

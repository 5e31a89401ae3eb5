#include "input/swipe_fx.h"

#include "input/gesture_records.h"

void SwipeFX::OnReach(const ReachData&) {}

void SwipeFX::OnSwipe(const SwipeData& swipeData) {
    if (swipeData.IsLeft() != isLeft) return;
    // From the start: the particles of the last burst go too.
    _pSystem->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _pSystem->Play();
}

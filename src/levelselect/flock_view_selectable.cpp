/*
 * Rolls for a glide in an endless routine begun in Start; drawing a new wait before each roll
 * keeps several birds from moving in step.
 */
#include "levelselect/flock_view_selectable.h"

#include "platform/animation/animator.h"
#include "platform/math/random.h"

void FlockViewSelectable::Start() {
    animator = GetComponentInChildren<engine::Animator>();
    StartRoutine(RandomGlides());
}

engine::Routine FlockViewSelectable::RandomGlides() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(3.f, 5.f));
        if (engine::Random::value() > 0.8f && animator) animator->SetTrigger(kGlideTrigger);
    }
}

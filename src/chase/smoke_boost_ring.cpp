/*
 * Shows the marker that fits the ring's direction when enabled, and starts one quicktime wait on
 * the current chase when the player enters the trigger. The same direction field is passed on to
 * that wait. Nothing here clears activated, so enabling the ring again refreshes the marker
 * without arming it.
 */
#include "chase/smoke_boost_ring.h"

#include "audio/audio_man.h"
#include "chase/chase_sequence.h"
#include "chase/chaser_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

void SmokeBoostRing::OnEnable() {
    switch (direction) {
        case SwipeDir::Right:
        case SwipeDir::Left:
            transform().localScale = direction == SwipeDir::Right ? scaleOnRight : scaleOnLeft;
            _directionObject->SetActive(true);
            if (_nonDirectionObj) _nonDirectionObj->SetActive(false);
            break;
        case SwipeDir::Omni:
            if (_nonDirectionObj) _nonDirectionObj->SetActive(true);
            _directionObject->SetActive(false);
            break;
    }
}

void SmokeBoostRing::OnTriggerEnter(engine::Collider& other) {
    if (activated) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    // Looks on the rigidbody's object, since the collider itself may sit on a child.
    if (!body || !body->gameObject().GetComponent<ChaserPlayer>()) return;
    activated = true;
    if (isTrick) {
        ChaseSequence::main->QuicktimeWaitForTrick(direction, tutorialQuicktime);
        AudioMan::Play(AudioEvent::TrickCloud_Enter, gameObject());
    } else {
        ChaseSequence::main->QuicktimeWaitForSwipe(direction, tutorialQuicktime);
        AudioMan::Play(AudioEvent::FartCloud_Enter, gameObject(), 1);
    }
}

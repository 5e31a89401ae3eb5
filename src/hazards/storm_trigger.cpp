/*
 * Answers a collider entering the volume by raising the event and passing the target to the main
 * storm controller, then switches its own object off, even when the scene has no controller.
 */
#include "hazards/storm_trigger.h"

#include "chase/chaser_player.h"
#include "hazards/storm_controller.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

void StormTrigger::OnTriggerEnter(engine::Collider& other) {
    // Contacts of the same step still arrive after it has fired.
    if (!gameObject().activeInHierarchy()) return;
    if (!other.gameObject().GetComponent<ChaserPlayer>()) return;
    onTriggered.Invoke();
    if (StormController* storm = StormController::main.get().get())
        storm->TransitionTo(stormTarget);
    else
        engine::Debug::LogWarning("StormTrigger: the scene has no storm controller");
    gameObject().SetActive(false);
}

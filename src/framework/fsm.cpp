/*
 * Runs the current actions and then the subclass hooks, both per frame and per physics step.
 * Start, Update and FixedUpdate are final, so subclasses extend them through the Processed_
 * methods.
 */
#include "framework/fsm.h"

#include "platform/core/time.h"

namespace frettle {

void FSM::ManageActionDurration(float desiredDurration) {
    actionDurration += ignoreTimescale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    // Time past the limit is dropped: with a limit of 1 and frames of 0.4 seconds, the third call
    // reaches 1.2, switches and restarts from 0.
    if (actionDurration > desiredDurration) {
        actionDurration = 0;
        currentAction = nextAction;
    }
}

void FSM::ManageFixedActionDurration(float desiredDurration) {
    fixedActionDurration += ignoreTimescale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (fixedActionDurration > desiredDurration) {
        fixedActionDurration = 0;
        currentFixedAction = nextFixedAction;
    }
}

void FSM::Start() {
    actionDurration = 0;
    fixedActionDurration = 0;
    Processed_Start();
}

void FSM::Update() {
    if (currentAction) {
        auto action = currentAction;  // the action may replace itself
        action();
    }
    Processed_Update();
}

void FSM::FixedUpdate() {
    if (currentFixedAction) {
        auto action = currentFixedAction;
        action();
    }
    Processed_PhysicsStep();
}

}  // namespace frettle

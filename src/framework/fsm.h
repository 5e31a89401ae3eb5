#pragma once
// frettle::FSM: base of components written as state machines. The current state is an action run
// every frame (and another every physics step); a state hands over to the prepared next state
// once its time is up.
#include <functional>

#include "platform/core/behaviour.h"

namespace frettle {

class FSM : public engine::Behaviour {
public:
    using StateAction = std::function<void()>;

    StateAction currentAction;
    StateAction nextAction;
    StateAction currentFixedAction;
    StateAction nextFixedAction;

    void Limbo() {}
    // From inside a state action: counts frame time; past `desiredDurration` the next action takes over.
    void ManageActionDurration(float desiredDurration);
    void ManageFixedActionDurration(float desiredDurration);

    void Start() final;
    void Update() final;
    void FixedUpdate() final;

protected:
    virtual void Processed_Start() {}
    virtual void Processed_Update() {}
    virtual void Processed_PhysicsStep() {}

    bool ignoreTimescale = false;

private:
    float actionDurration = 0;
    float fixedActionDurration = 0;
};

}  // namespace frettle

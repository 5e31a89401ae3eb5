/*
 * Runs one endless coroutine that announces a roll, performs it and starts over.
 */
#include "flock/npc_roll_burd.h"

#include "platform/math/random.h"

using engine::Random;

void NPCRollBurd::Start() { StartRoutine(RollLoop()); }

engine::Routine NPCRollBurd::RollLoop() {
    for (;;) {
        // Drawn anew each round. The fixed waits add 0.5 seconds, so a range of 2 to 4 puts about
        // 2.5 to 4.5 seconds between rolls.
        co_await engine::WaitForSeconds(Random::Range(_delayRange.x, _delayRange.y));
        onRoll.Invoke();
        co_await engine::WaitForSeconds(0.4f);
        if (Random::value() > 0.5f) {
            if (_onNPCRollLeft) _onNPCRollLeft->Raise();
            _animator->SetTrigger("rollleft");
        } else {
            if (_onNPCRollRight) _onNPCRollRight->Raise();
            _animator->SetTrigger("rollright");
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

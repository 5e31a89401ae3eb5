#pragma once
// ChaserPlayerFlock: the birds the player has recruited, in order of recruitment, and the
// formation they fly in. It sits on the player's bird; the flock member with index i takes the
// formation's slot i. A flock larger than its formation lines its extra birds up behind the last
// slot (and says so once in the log), rather than reading past the slots.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class ChaserPlayer;
class FlockedChaseBird;
class FlockFormation;

class ChaserPlayerFlock : public engine::Behaviour {
public:
    engine::Ref<ChaserPlayer> player;  // on the same object, found when waking
    std::vector<engine::Ref<FlockedChaseBird>> flock;  // in order of recruitment
    // Set as a template (it may be inactive); replaced when waking by a live working copy.
    engine::Ref<FlockFormation> formation;

    int Count() const { return static_cast<int>(flock.size()); }

    // Recruits `bird` into the next slot and counts it in the chase's result; a bird already in the
    // flock is left as it is.
    void AddToFlock(FlockedChaseBird& bird);
    // The unscaled offset of slot `index` (zero without a formation). Past the last slot: the last
    // slot's offset pushed back (towards -z) by one slot spacing per extra bird.
    engine::Vector3 SlotPosition(int index);

    void Awake() override;
    void Update() override;

private:
    float SlotSpacing() const;
    bool _overfullLogged = false;
    float _slotSpacing = 0;  // worked out on the first extra bird
};

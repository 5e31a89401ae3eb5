#include "chase/chased_bird.h"

#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "flight/bird_contrail.h"

bool ChasedBird::isFlocked() const { return flockedBehaviour && flockedBehaviour->isFlocked; }

void ChasedBird::TurnOffContrails() {
    for (auto& contrail : allContrails)
        if (contrail) contrail->TurnOff();
}

void ChasedBird::Teleport(const engine::Vector3& pos) {
    transform().SetPosition(pos);
    laneDamper.Snap(transform().localPosition);
}

void ChasedBird::Awake() {
    if (!flockedBehaviour) flockedBehaviour = GetComponent<FlockedChaseBird>();
    if (!splineRig) splineRig = GetComponentInParent<ChaserSplineRig>();
}

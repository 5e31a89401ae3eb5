#pragma once
// Canyon2Onboarding: the first tunnel that asks for one side. The world stops with the hint up
// until the player swipes, or gives up after 10 s of real time so nobody is stuck on it.
#include <cstdint>

#include "onboarding/onboarding_script.h"

class ChasedBird;
class SOTunnelZones;

class Canyon2Onboarding : public OnboardingScript {
public:
    engine::Ref<engine::CanvasGroup> pt4;  // the directional swipe hint
    float timeWarpSpeed = 1;
    int32_t missCharge = 0;  // not read
    engine::Ref<ChasedBird> chaseBird;  // not read
    SOTunnelZones* _boostData = nullptr;  // the chase's tunnel record

    static constexpr double kGiveUpSeconds = 10;

    void Start() override;
    void Update() override;

private:
    engine::Routine Script();
};

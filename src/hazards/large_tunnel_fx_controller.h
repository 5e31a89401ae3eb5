#pragma once
// LargeTunnelFXController: the tunnel effect around the player while a speed boost runs. It fades
// its material's "_Fade" in when the player tricks and out when the boost ends, by the same law
// as the small tunnel.
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

namespace engine {
class Material;
}

class LargeTunnelFXController : public engine::Behaviour {
public:
    // The last controller created.
    static inline engine::ClassWide<engine::Ref<LargeTunnelFXController>> _instance;

    engine::Material* _tunnelMat_Large = nullptr;
    float _alphaTarget_Large = 0;
    float _alphaTracker_Large = 0;  // the current fade
    bool _transition_Large = false;  // a fade is running

    void FadeInLarge();
    void FadeOutLarge();
    void HandleFading_Large();
    // No fade, faded out.
    void TurnEverythingOff();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
};

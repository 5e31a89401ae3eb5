#pragma once
// SmallTunnelController: drives the material of the course's boost tunnel from the shared tunnel
// record — it marks the current window, shows the swipe direction and fades the tunnel in when a
// chased bird emits one and out when the player tricks. The tunnel material's shader reads
// "_Fade" (0..1), "_Start" and "_End" (1 minus the window's ends in normalised distance),
// "_IsDirectional" and "_ReverseDirection" (0/1); its name must contain "Tunnel".
#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

namespace engine {
class Material;
}
class SOTunnelZones;

class SmallTunnelController : public engine::Behaviour {
public:
    // The last controller created.
    static inline engine::ClassWide<engine::Ref<SmallTunnelController>> _instance;

    SOTunnelZones* _boostRange = nullptr;
    engine::Material* _tunnelMat_Small = nullptr;
    float _alphaTarget_Small = 0;
    float _alphaTracker_Small = 0;  // the current fade
    bool _transition_Small = false;  // a fade is running

    void FadeInSmall();
    void FadeOutSmall();
    void SetStart(float _dn);
    void SetEnd(float _dn);
    // One step of the fade: closes 5 x frame time of the gap, snapping once within 0.1.
    void HandleFading_Small();
    // No fade, an empty faded-out window, no direction.
    void TurnEverythingOff();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
};

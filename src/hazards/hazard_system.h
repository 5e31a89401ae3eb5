#pragma once
// HazardSystem: one hazard along the chase spline. A danger sphere, which may travel between two
// points, stuns the player once when the player comes inside it, unless the player is immune
// (boosting or tricking). A hazard may wait for the player to reach its preceder point first: it
// then announces itself (an event and a timed camera look) and only afterwards moves and hits.
// An active-gesture hazard is passed with a trick: the first chased bird to fly past its fart
// trigger emits a trick tunnel, and the hazard claims its stretch of the spline in the tunnel
// record so that no speed tunnel ends across it.
//
// Lifecycle: waiting for the preceder (with _usesPreceder) -> armed -> spent (_hazzardTriggred).
// Disabling and enabling re-arms it; the preceder and the fart trigger fire once per lifetime.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine
struct SOBool;
struct SOFloat;
class SOTunnelZones;

class HazardSystem : public engine::Behaviour {
public:
    bool showPrecederGizmos = false;  // editor drawing only
    // Radius of the danger sphere; also of the fart trigger and half the claimed spline stretch.
    float _dangerZoneSize = 0;
    bool _usesPreceder = false;
    bool _ignoreY = false;  // measure the player's distance as if the zone were at the player's height
    engine::Event<> _onPrecederTriggred;
    engine::Ref<engine::Transform> _precederCamTarget;  // what the chase camera looks at; may be unset
    float _precederCamDurration = 2.5f;
    bool showMoveGizmos = false;  // editor drawing only
    bool _shouldMove = false;
    float _travelDurration = 0;  // seconds for one traversal
    bool _pingPong = false;
    float _stunDurration = 0;    // seconds added to the shared stun time on a hit
    bool _isActiveGesture = false;
    engine::Ref<engine::Transform> _originTransform, _destinationTransform;
    engine::Ref<engine::Transform> _dangerZoneTransform;  // the (moving) centre of the danger sphere
    engine::Ref<engine::Transform> _precederTransform;
    engine::Ref<engine::Transform> _fartTriggerTransform;
    SOFloat* _stunDurrationSOF = nullptr;  // the chase's pending stun seconds
    SOBool* _stunImmunity = nullptr;       // the player cannot be stunned while set
    // Editor drawing only.
    engine::Color _hazardGizmoColor = engine::Color::red, _originGizmoColor = engine::Color::green,
                  _destinationGizmoColor = engine::Color::blue, _precederGizmoColor = engine::Color::yellow,
                  _fartGizmoColor = engine::Color::magenta;
    SOTunnelZones* _tunnelZoneData = nullptr;

    // Run-time state.
    engine::Ref<engine::Transform> _playerTransform;  // the object tagged "Player"
    bool _pongState = false;  // travelling back from the destination
    bool didPreced = false;
    bool _hazzardTriggred = false;
    float _timmer = 0;  // seconds into the current traversal
    float _starterRange = 10;  // the preceder fires when the player is nearer than this
    engine::Ref<engine::Spline> _levelSpline;  // found by the tag "elevationspline" when unset
    bool _farted = false;

    // Claims the danger zone's stretch of the level spline (active-gesture hazards only).
    void RegisterHazzardToTunnels();
    // The TF of the spline point nearest to a world position. Without a spline it runs the
    // registration (which looks the spline up) and answers 0.
    float GetRawTF(const engine::Vector3& incWorldPos);
    // The preceder fires: the event, then the camera look.
    void EnableHazzard();
    void DangerZoneMovement();
    // The first chased bird near the fart trigger emits a trick tunnel; once per lifetime.
    void BirdFartChecker();
    // The hit: analytics, spent, stun added, haptics.
    void TriggerHazzard();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool PlayerInsideDangerZone() const;
};

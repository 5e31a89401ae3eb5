#pragma once
// SOTunnelZones: the shared record of the chase's current boost tunnel (its window along the spline,
// the swipe it asks for, whether it is a trick tunnel, its radius) and of the stretches hazards
// have claimed, in which no tunnel may end. Distances are normalised (0 start .. 1 end of spline).
// An asset: its state lives across scene loads.
#include <optional>
#include <utility>
#include <vector>

#include "hazards/dn_range.h"
#include "hazards/hazard_system.h"
#include "input/swipe_dir.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"

class SOTunnelZones : public engine::Asset {
public:
    // Hazard -> its stretch, in registration order (a replaced entry keeps its place). A hazard
    // that is destroyed keeps its entry (its key reads empty) until the map is cleared.
    using DangerZones = std::vector<std::pair<engine::Ref<HazardSystem>, DNRange>>;

    SwipeDir _dir = SwipeDir::Omni;
    bool _isTrick = false;
    float _startDN = 0;
    float _endDN = 0;
    bool _isDirty = false;  // a setter ran; the small tunnel renderer clears it
    float _fartRadius = 0;
    std::optional<DangerZones> _dangerZones;          // created on first registration
    std::optional<std::vector<DNRange>> _boostBlockers;  // rebuilt after every registration

    // Registers or replaces `key`'s stretch, then rebuilds the blockers.
    void AddDangerZone(HazardSystem* key, float start, float end);
    void PopulateBoostBlockers();
    // False when _dn lies strictly inside a blocker.
    bool NotInHazardDangerZone(float _dn) const;
    // Neither rebuilds the blockers: a removed stretch keeps blocking until the next registration.
    void RemoveHazardFromZones(HazardSystem* key);
    void ClearDangerZones();

    void SetFartRadius(float _incRadius);
    void SetDir(SwipeDir _incDir);
    void SetIsTrick(bool _incIsTrick);
    void SetStartDN(float _start);
    // Refused (false, nothing changes) when `end` falls inside a hazard's stretch.
    bool SetEndDN(float end);
    // _startDN < _dn < _endDN.
    bool IsInWindow(float _dn) const;
};

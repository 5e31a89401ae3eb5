/*
 * Keeps a list of hazard stretches and a flat copy of them, the blockers, against which a tunnel's
 * end is tested. Registering a stretch rebuilds the copy, whereas removing or clearing touches the
 * list alone. The setters store a value and raise _isDirty; SetEndDN does so only once the end has
 * passed the blocker test.
 */
#include "hazards/so_tunnel_zones.h"

#include <algorithm>

void SOTunnelZones::AddDangerZone(HazardSystem* key, float start, float end) {
    if (!_dangerZones) _dangerZones.emplace();
    DNRange range(start, end);
    // The search keeps one entry per hazard, so registering again replaces its stretch.
    auto it = std::find_if(_dangerZones->begin(), _dangerZones->end(),
                           [&](const auto& entry) { return entry.first.get() == key; });
    if (it != _dangerZones->end()) {
        it->second = range;
    } else {
        _dangerZones->emplace_back(engine::Ref<HazardSystem>(key), range);
    }
    PopulateBoostBlockers();
}

void SOTunnelZones::PopulateBoostBlockers() {
    if (_boostBlockers) _boostBlockers->clear();
    std::vector<DNRange> blockers;
    if (_dangerZones)
        for (const auto& entry : *_dangerZones) blockers.push_back(entry.second);
    _boostBlockers = std::move(blockers);
}

bool SOTunnelZones::NotInHazardDangerZone(float _dn) const {
    if (!_boostBlockers) return true;
    // Both comparisons are strict: a blocker with _start 0.2 and _end 0.4 rejects 0.3 but accepts
    // 0.2 itself.
    for (const DNRange& range : *_boostBlockers)
        if (range._start < _dn && _dn < range._end) return false;
    return true;
}

void SOTunnelZones::RemoveHazardFromZones(HazardSystem* key) {
    if (!_dangerZones) return;
    std::erase_if(*_dangerZones, [&](const auto& entry) { return entry.first.get() == key; });
}

void SOTunnelZones::ClearDangerZones() { _dangerZones = DangerZones{}; }

void SOTunnelZones::SetFartRadius(float _incRadius) {
    _fartRadius = _incRadius;
    _isDirty = true;
}

void SOTunnelZones::SetDir(SwipeDir _incDir) {
    _dir = _incDir;
    _isDirty = true;
}

void SOTunnelZones::SetIsTrick(bool _incIsTrick) {
    _isTrick = _incIsTrick;
    _isDirty = true;
}

void SOTunnelZones::SetStartDN(float _start) {
    _startDN = _start;
    _isDirty = true;
}

bool SOTunnelZones::SetEndDN(float end) {
    if (!NotInHazardDangerZone(end)) return false;
    _endDN = end;
    _isDirty = true;
    return true;
}

bool SOTunnelZones::IsInWindow(float _dn) const { return _startDN < _dn && _dn < _endDN; }

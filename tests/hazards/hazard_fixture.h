#pragma once
// A bare world for hazards: the shared stun assets, a player object tagged "Player", and hazards
// made around a danger zone, their fields set before they wake.
#include <functional>
#include <string>

#include "framework/so_values.h"
#include "hazards/hazard_system.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/services/analytics.h"
#include "platform/services/analytics_sink.h"
#include "support/test_world.h"

namespace hazardtest {

struct HazardWorld {
    testkit::TestWorld world;
    SOFloat& stun = *world.world().assets().Create<SOFloat>("Stun");
    SOBool& immunity = *world.world().assets().Create<SOBool>("Immunity");
    SOTunnelZones& zones = *world.world().assets().Create<SOTunnelZones>("Zones");
    engine::GameObject* player = MakePlayer();

    static engine::GameObject* MakePlayer() {
        engine::GameObject* p = engine::GameObject::Create("Player");
        p->tag = "Player";
        return p;
    }

    engine::MemoryAnalyticsSink& analytics() {
        return *world.world().Service<engine::Analytics>().As<engine::MemoryAnalyticsSink>();
    }

    // A hazard whose danger zone sits at `zone`; `setup` runs before it wakes.
    HazardSystem* MakeHazard(const std::string& name, const engine::Vector3& zone, float size, float stunTime,
                             const std::function<void(HazardSystem&)>& setup = {}) {
        engine::World::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::GameObject* dangerZone = engine::GameObject::Create("DangerZone", &object->transform());
        dangerZone->transform().SetPosition(zone);
        auto* hazard = object->AddComponent<HazardSystem>();
        hazard->_dangerZoneTransform = &dangerZone->transform();
        hazard->_dangerZoneSize = size;
        hazard->_stunDurration = stunTime;
        hazard->_stunDurrationSOF = &stun;
        hazard->_stunImmunity = &immunity;
        hazard->_tunnelZoneData = &zones;
        if (setup) setup(*hazard);
        return hazard;
    }

    // A point object for a hazard's ends, preceder or fart trigger.
    static engine::Transform* Point(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform().SetPosition(at);
        return &point->transform();
    }
};

}  // namespace hazardtest

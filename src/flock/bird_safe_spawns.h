#pragma once
// BirdSafeSpawns: the scene's safe spawn points (every active object below it) and a query for
// the nearest one. The first live one is `main`; a second destroys its own object.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
class Transform;
}

class BirdSafeSpawns : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<BirdSafeSpawns>> main;

    std::vector<engine::Ref<engine::Transform>> safeSpawnList;  // gathered when created

    // The nearest safe spawn point within 200 units of `position`; `position` itself when none is.
    engine::Vector3 GetClosestSpawn(const engine::Vector3& position) const;

    void Awake() override;
};

#pragma once
// ChasedBirdBehind: a chased bird's contrail trail, the chain of drafting markers the player looks
// for. Its object is a child of the bird. Before its first frame it drops `resolution` markers; after
// every frame in which the trail has moved half a marker spacing, each marker takes the place of the
// one ahead of it and the first takes the trail's last place, so the chain (about 0.5 units apart,
// 90 units long at 180 markers) follows the bird's path.
//
// The markers are root objects named "<bird> Contrail" (children of the moving bird would be dragged
// along with it); they go when the trail is destroyed.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace engine {
struct Prefab;
}
class BirdBehindSphere;
class ChasedBird;

class ChasedBirdBehind : public engine::Behaviour {
public:
    engine::Ref<ChasedBird> chasedBird;
    // A marker template carrying a BirdBehindSphere (made as a root object); without one each marker
    // is a bare object.
    const engine::Prefab* behindTemplate = nullptr;
    std::vector<engine::Ref<BirdBehindSphere>> behinds;
    int resolution = 180;
    float behindRadius = 1;  // twice the marker spacing
    float rollingTimer = 0;
    bool lastRollIsRight = false;  // not read
    engine::Vector3 lastPosition{0, 0, 0};  // where the last marker was dropped

    bool isRolling() const { return rollingTimer > 0; }

    // Enables or disables every marker, then shows or hides the trail's object.
    void SetActive(bool active);
    // The marker nearest to currentPos (strictly nearer than 9999999 squared units), or currentPos
    // when there is none. `proj` is not used.
    engine::Vector3 GetAssistTargetPosition(const engine::Vector3& currentPos, const engine::Vector3& proj) const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

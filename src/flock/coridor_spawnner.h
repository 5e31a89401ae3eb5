#pragma once
// CoridorSpawnner: an endless corridor of random level pieces streaming towards the camera. Every
// _platformSize / _mapSpeed seconds it lays a row of five pieces at depth _spawnZ, centred on the
// target's x; every piece moves towards -z at _mapSpeed, and a piece that has passed _despawnZ is
// destroyed, so the corridor never grows without bound.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
struct Prefab;
class Transform;
}  // namespace engine

class CoridorSpawnner : public engine::Behaviour {
public:
    std::vector<const engine::Prefab*> _platforms;  // the piece templates, set per scene
    float _spawnZ = 0;
    float _despawnZ = 0;
    float _mapSpeed = 0;
    float _platformSize = 0;
    std::vector<engine::Ref<engine::GameObject>> _activePlatforms;
    engine::Ref<engine::Transform> _target;  // rows are centred on its x (0 without one)
    float _lastTimeInstatiated = 0;

    void Update() override;

private:
    void SpawnRow();
    void MovePieces(float dt);
};

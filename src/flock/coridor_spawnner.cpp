/*
 * Lays rows on a timer and moves the live pieces each frame. A new row joins the list before the
 * move, so it already shifts by that frame's step. With no templates set, nothing is laid or
 * moved.
 */
#include "flock/coridor_spawnner.h"

#include <algorithm>

#include "platform/core/prefab.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/random.h"

using engine::Vector3;

void CoridorSpawnner::Update() {
    if (_platforms.empty()) return;
    const float now = engine::Time::time;
    // Pieces of size 30 at speed 10 make a row due every 3 seconds, the time a row needs to travel
    // its own length.
    if (now - _lastTimeInstatiated > _platformSize / _mapSpeed) {
        _lastTimeInstatiated = now;
        SpawnRow();
    }
    MovePieces(engine::Time::deltaTime);
}

void CoridorSpawnner::SpawnRow() {
    const float x = _target ? _target->position().x : 0.f;
    // Size 30 and a target x of 5 give 5, 35, -25, 65 and -55.
    for (float column : {0.f, 1.f, -1.f, 2.f, -2.f}) {
        const engine::Prefab* piece = _platforms[engine::Random::Range(0, static_cast<int>(_platforms.size()))];
        if (!piece) continue;
        const Vector3 at{x + column * _platformSize, 0, _spawnZ};
        if (engine::GameObject* made = engine::Instantiate(*piece, at, engine::Quaternion::identity))
            _activePlatforms.emplace_back(made);
    }
}

void CoridorSpawnner::MovePieces(float dt) {
    // Pieces already gone leave the list first, because both passes below dereference every entry.
    std::erase_if(_activePlatforms, [](const auto& piece) { return !piece || piece->destroyPending(); });
    for (auto& piece : _activePlatforms) {
        engine::Transform& t = piece->transform();
        t.SetPosition(t.position() + Vector3::forward * (-_mapSpeed * dt));
    }
    // Pieces run towards -z; once past the far edge they are gone for good.
    std::erase_if(_activePlatforms, [this](const auto& piece) {
        if (piece->transform().position().z >= _despawnZ) return false;
        engine::Destroy(piece.get());
        return true;
    });
}

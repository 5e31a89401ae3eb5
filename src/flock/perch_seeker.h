#pragma once
// PerchSeeker: lets a roaming bird perch now and then. After roaming for about roamTime seconds it
// picks, among the perch points nearest to it, the one whose surface faces up most squarely, flies
// there with its BirdBehaviour, glides down onto it, sits for perchTime seconds (the animator's
// Perched state), climbs straight up again and goes back to roaming.
//
// Needs a BirdBehaviour (and usually a RoamingBird) on the same object and a FlyingBirdAnimator
// below it. Without a cache, or with an empty one, the bird just keeps roaming.
#include <cstdint>
#include <memory>

#include "flock/perch_cache.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class BirdBehaviour;
class FlyingBirdAnimator;
class RoamingBird;

class PerchSeeker : public engine::Behaviour {
public:
    enum class Phase : int32_t { Roaming, Approaching, Landing, Perched, TakingOff };

    // The scene's perch points, shared by its birds (not a scene object). Set per scene.
    std::shared_ptr<PerchCache> perchCache;
    float roamTime = 10;   // seconds between perches, each time 0.5 to 1.5 times this
    float perchTime = 6;   // seconds on a perch
    float glideSpeed = 5;  // landing and climbing speed, units per second
    float climbHeight = 6;  // how far above the perch the bird climbs before roaming again
    int candidates = 8;     // nearest perch points weighed

    // Found when created.
    engine::Ref<BirdBehaviour> birdBehaviour;
    engine::Ref<RoamingBird> roamingBird;
    engine::Ref<FlyingBirdAnimator> birdAnimator;

    Phase phase = Phase::Roaming;
    PerchCache::Point perch;
    float timer = 0;
    float nextPerch = 0;  // roaming seconds before the next perch; drawn before the first frame

    // Picks the perch nearest `position` that faces up best; false when the cache has none.
    bool ChoosePerch(const engine::Vector3& position);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetRoaming(bool on);
    // Moves toward `goal`, level, facing along the way; true on arrival.
    bool GlideTo(const engine::Vector3& goal, float dt);
};

#pragma once
// A chase built from a course in a headless test world (no host): a straight course along +z, the
// player, the camera rig, and helpers that add chased birds and wild-bird spawn rules.
#include <functional>
#include <string>

#include "content/chase/course_file.h"
#include "support/test_world.h"

class ChaseSequence;
class ChaserPlayer;
class ChaseSequenceCam;
class ChasedBird;
class WildBirdSpawnBehaviour;
namespace engine {
class GameObject;
}

namespace chasetest {

// A straight course `length` units long along +z at height 20.
content::chase::CourseFile StraightCourse(float length = 1000, float splineSpeed = 10);

class ChaseFixture {
public:
    using Setup = std::function<void(ChaseFixture&)>;
    // Builds the chase at once (before any frame); `setup` adds birds while it builds, so that the
    // controller gathers them when it wakes. With `dormantWildBird` a wild bird that never spawns
    // keeps the chase from winning at its first frame.
    explicit ChaseFixture(const Setup& setup = {}, const content::chase::CourseFile& course = StraightCourse(),
                          bool dormantWildBird = true);

    ChaseSequence& chase() const;
    ChaserPlayer& player() const;
    ChaseSequenceCam& cam() const;

    // A chased bird on its own rig below the chase, `ahead` units of spline distance from the start
    // and `x` to the side, its rig placed there at once.
    ChasedBird* AddChasedBird(float ahead, float x, const std::string& name = "Bird");
    // A wild bird with its spawn rule (spawned by flock count), hidden until it spawns.
    WildBirdSpawnBehaviour* AddWildBird(int birdCount, float spawnDelay, const std::string& name);

    engine::GameObject* root = nullptr;
};

// Holds the player's drafting flag where a test wants it: the contrail detection writes it during
// the player's Update, and this runs after it (it is created later), before the camera reads it
// and before the controller reads it the next frame.
void HoldDrafting(ChaserPlayer& player, bool drafting);

}  // namespace chasetest

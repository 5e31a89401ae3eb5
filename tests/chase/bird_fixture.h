#pragma once
// Chased birds built as a course file builds them, on the straight test course, and helpers that
// hear the sounds and analytics events they send.
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/audio_event.h"
#include "chase/chase_fixture.h"
#include "content/chase/course_file.h"

class ChasedBird;
class SOTunnelZones;
namespace engine {
class MemoryAnalyticsSink;
}

namespace birdtest {

using content::chase::ChasedBirdSetup;

// A wild bird or a boss that appears on the first frame, `ahead` along the course and `x` to the side
// (its largest lead is `ahead`), staying where it is put: no wander, no pan, no noise.
ChasedBirdSetup Wild(std::string name, float ahead, float x = 0);
ChasedBirdSetup Boss(std::string name, float ahead);

// A course of `length` units at `splineSpeed` with these birds.
content::chase::CourseFile CourseWith(std::vector<ChasedBirdSetup> birds, float splineSpeed = 0, float length = 1000);

// The chase with its player and the birds of `course`; every bird is on the course after the first
// frame (the first by the chase's own spawning, the rest put there by hand).
class BirdChase {
public:
    explicit BirdChase(const content::chase::CourseFile& course);

    // Steps one frame and spawns the birds the chase has not spawned.
    void Begin(testkit::TestWorld& world);
    ChasedBird& Bird(const std::string& name) const;
    ChaserPlayer& player() const { return chase.player(); }
    ChaseSequence& controller() const { return chase.chase(); }
    SOTunnelZones& zones() const;

    chasetest::ChaseFixture chase;
};

// Steps frames until `pred` holds, at most `frames` of them; whether it held.
template <class Pred>
bool RunUntil(testkit::TestWorld& world, Pred pred, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        world.Frames(1);
    }
    return pred();
}

// Registers a short silent sound for each event, so IsPlaying tells whether it started.
void Listen(std::initializer_list<AudioEvent> events);
bool Playing(AudioEvent event);
// Installs an in-memory analytics sink in the current World.
engine::MemoryAnalyticsSink& Analytics();

}  // namespace birdtest

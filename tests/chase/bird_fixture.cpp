/*
 * Builds chases on a straight course for the bird tests and reports the sounds and analytics they
 * set off. Bird setups go through CourseWith into a course, BirdChase builds the chase from it,
 * and Begin puts on the course the birds that the first frame did not spawn. Listen, Playing and
 * Analytics work on the World that is current when they are called, so a test world must exist
 * before them. The sounds and the sink have to be in place before the events they are meant to
 * catch.
 */
#include "chase/bird_fixture.h"

#include <stdexcept>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_groups.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/services/analytics.h"
#include "platform/services/analytics_sink.h"

namespace birdtest {

ChasedBirdSetup Wild(std::string name, float ahead, float x) {
    ChasedBirdSetup bird;
    bird.name = name;
    bird.kind = "Robin";
    bird.spawnDelay = 0;
    bird.spawnOffset = {x, 0, ahead};
    bird.noiseAmount = 0;
    bird.fartRadius = 1.5f;
    bird.maxFartDurration = 2;
    return bird;
}

// A boss is a wild bird in the middle of the course with its role changed, so it shares the zero
// spawn delay and the zero noise.
ChasedBirdSetup Boss(std::string name, float ahead) {
    ChasedBirdSetup bird = Wild(std::move(name), ahead);
    bird.role = ChasedBirdSetup::Role::Boss;
    return bird;
}

content::chase::CourseFile CourseWith(std::vector<ChasedBirdSetup> birds, float splineSpeed, float length) {
    content::chase::CourseFile course = chasetest::StraightCourse(length, splineSpeed);
    course.chasedBirdSetups = std::move(birds);
    return course;
}

BirdChase::BirdChase(const content::chase::CourseFile& course) : chase({}, course) {}

// The frame comes first because the chase spawns birds of its own during it; hasSpawned then keeps
// those from being spawned twice.
void BirdChase::Begin(testkit::TestWorld& world) {
    world.Frames(1);
    for (WildBirdSpawnBehaviour* spawn : engine::FindObjectsOfType<WildBirdSpawnBehaviour>(true))
        if (!spawn->hasSpawned && spawn->spawnEnabled) spawn->Spawn();
}

// Throws on an unknown name, so a misspelt bird fails with its name in the message instead of as a
// null dereference.
ChasedBird& BirdChase::Bird(const std::string& name) const {
    for (ChasedBird* bird : engine::FindObjectsOfType<ChasedBird>(true))
        if (bird->gameObject().name == name) return *bird;
    throw std::runtime_error("no chased bird " + name);
}

SOTunnelZones& BirdChase::zones() const { return *player()._boostDataSO; }

void Listen(std::initializer_list<AudioEvent> events) {
    auto& groups = engine::World::current().Service<engine::SoundGroups>();
    // 4410 samples at 44100 Hz last a tenth of a second, so Playing has to be asked soon after the
    // event.
    static const std::vector<float> silence(4410, 0.f);
    for (AudioEvent e : events) {
        auto* clip = engine::AudioClip::Create(std::string(ToString(e)), 4410, 1, 44100, silence);
        groups.Register(std::string(ToString(e)), std::vector<engine::AudioClip*>{clip});
    }
}

bool Playing(AudioEvent event) { return engine::World::current().Service<engine::SoundGroups>().IsPlaying(ToString(event)); }

engine::MemoryAnalyticsSink& Analytics() {
    return engine::Analytics::Current().Install<engine::MemoryAnalyticsSink>();
}

}  // namespace birdtest

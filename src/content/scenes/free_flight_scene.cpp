// The free-flight scene: the hero bird over forest hills, steered by the thumb and boosted by
// swipes, a few flock members behind it, and eleven wild birds that roam, perch on the ground and
// the trees, and join the flock when the hero flies into them. The eleventh starts the scene over.
//
//   SingletonLoader, FreeFlight (ZorlanBridge2), ZorlanBridge      see scene_basics.h, gesture_objects.h
//   Sun, Biome Fog                                                 the forest's sky and light
//   Terrain                                                        the hills, on the "Ground" layer
//   LevelController                                                counts the pick-ups
//   Player            tag "Player": BirdFlightBehaviour, ThumbInputFeeder, SwipeBoostFeeder,
//                     kinematic Rigidbody, trigger SphereCollider
//     ZRotation       tag "playerzrotation", 5 ahead: what the flock follows (the hero's heading, unbanked)
//     Pitch/Bank/Bird the pitched and banked model (Bird: Animator, FlyingBirdAnimator)
//   Main Camera       HeroBirdCameraController following Player
//   Flock/Member <n>  AIBird (the middle one also NPCRollBurd)
//   Wild/Wild <n>     BirdBehaviour, RoamingBird, PerchSeeker, FlockPickup, AIBird (off until picked
//                     up), kinematic Rigidbody, trigger SphereCollider
//   Wanderers/Wanderer <n>  BirdFlightBehaviour flown by a DumbAIBirdFeeder
#include <cmath>
#include <memory>
#include <vector>

#include "content/birds/bird_rig.h"
#include "content/gesture_objects.h"
#include "content/scene_basics.h"
#include "content/world/biome_look.h"
#include "content/world/terrain.h"
#include "content/world/terrain_style.h"
#include "content/world/world_assets.h"
#include "flight/bird_flight_behaviour.h"
#include "flight/flying_bird_animator.h"
#include "flight/hero_bird_camera_controller.h"
#include "flock/ai_bird.h"
#include "flock/bird_behaviour.h"
#include "flock/dumb_ai_bird_feeder.h"
#include "flock/flock_pickup.h"
#include "flock/npc_roll_burd.h"
#include "flock/perch_cache.h"
#include "flock/perch_seeker.h"
#include "flock/roaming_bird.h"
#include "flock/vertex_gatherer.h"
#include "input/swipe_boost_feeder.h"
#include "input/thumb_input_feeder.h"
#include "levels/bird_data.h"
#include "levels/level_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain_collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The valley the terrain keeps clear: a ring around the origin, so there is ground to fly over in
// every direction and the hero keeps meeting it again.
constexpr float kRingRadius = 180;
constexpr float kRingHeight = 30;
constexpr int kRingPoints = 24;
constexpr uint64_t kTerrainSeed = 13;
constexpr int kPickups = 11;
constexpr int kFlockMembers = 3;
constexpr int kWanderers = 2;

// Where the hero starts: on the ring, flying along it.
const Vector3 kStart{0, 0, -kRingRadius};
const Quaternion kStartHeading = Quaternion::Euler(0, 90, 0);

std::vector<Vector3> RingCourse() {
    std::vector<Vector3> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kRingPoints;
        points.push_back({kRingRadius * std::sin(a), kRingHeight, -kRingRadius * std::cos(a)});
    }
    return points;
}

// A point `height` above the ground at (x, z).
Vector3 AboveGround(const engine::TerrainCollider& ground, float x, float z, float height) {
    return {x, ground.SampleHeight({x, 0, z}) + height, z};
}

// The catalogue's kinds in turn, bosses left out; a plain songbird if the catalogue is empty.
const BirdData& Kind(int index) {
    auto& assets = engine::World::current().assets();
    std::vector<const BirdData*> plain;
    for (const BirdData* k : assets.FindAll<BirdData>())
        if (!k->isBoss) plain.push_back(k);
    if (plain.empty()) plain.push_back(assets.Create<BirdData>("FreeFlightBird"));
    return *plain[static_cast<size_t>(index) % plain.size()];
}

void TuneHero(BirdFlightBehaviour& b, int groundMask) {
    b._rayCastMask = groundMask;
    b._baseFlightSpeed = 14;
    b._momentumMax = 8;
    b._momentumAmpSpeed = 4;
    b._momentumDampSpeed = 3;
    b._boostReservesMax = 10;
    b._boostReservesRegenSpeed = 2;
    b._boostFuelBurnRate = 5;
    b._boostRegenCooldown = 1;
    b._boostPower = 14;
    b._boostSmoothingAmp = 3;
    b._turnAmount = 50;
    b._turnAmp = 3;
    b._skimmingHeight = 9;
    b._skimTolorance = 2;
    b._riseSpeed = 7;
    b._dropSpeed = 4;
    b._diveHight = 25;
    b._diveSpeed = 10;
    b._elevationAmp = 3;
    b._dangerCloseDistance = 3;
    b._dangerCloseSpeed = 14;
    b._bankingMax = 45;
    b._pitchAmp = 4;
}

void TuneFlockMember(AIBird& bird) {
    bird._maxSpeed = 60;
    bird._speedDampening = 0.45f;
    bird._bankSpeedMin = 2;
    bird._bankSpeedMax = 4;
    bird._bankingMax = 45;
    bird._followRotationSpeed = 3;
    bird._flockingSpeed = 0.6f;
    bird._flockingFrequency = 3;
    bird._minFlockRange = 3;
    bird._maxFlockRange = 7;
}

// An AIBird flying the model `bird` (its Animator, and the model's root as the banked child).
AIBird* AddFlockMember(GameObject& go, GameObject& bird) {
    auto* member = go.AddComponent<AIBird>();
    TuneFlockMember(*member);
    member->_controller = bird.GetComponent<engine::Animator>();
    member->_zularCtl = &bird.transform();
    return member;
}

void AddTrigger(GameObject& go, float radius) {
    auto* body = go.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    go.AddComponent<engine::SphereCollider>(radius)->isTrigger = true;
}

GameObject* BuildHero(const engine::TerrainCollider& ground, int groundMask) {
    GameObject* hero = GameObject::Create("Player");
    hero->tag = "Player";
    hero->transform().SetPositionAndRotation(AboveGround(ground, kStart.x, kStart.z, 9), kStartHeading);
    // A little ahead of the hero, so the flock wanders around it in view rather than under the camera.
    GameObject* leader = GameObject::Create("ZRotation", &hero->transform());
    leader->tag = AIBird::TargetTag;
    leader->transform().localPosition = {0, 0.5f, 5};
    GameObject* pitch = GameObject::Create("Pitch", &hero->transform());
    GameObject* bank = GameObject::Create("Bank", &pitch->transform());
    GameObject* model = birds::BuildFlyingBird(&bank->transform(), Kind(1));

    auto* flight = hero->AddComponent<BirdFlightBehaviour>();
    TuneHero(*flight, groundMask);
    flight->_birdAnimator = model->GetComponent<FlyingBirdAnimator>();
    flight->_pitchTransformRef = &pitch->transform();
    flight->_bankTransformRef = &bank->transform();

    auto* thumb = hero->AddComponent<ThumbInputFeeder>();
    // The middle 70 % of the screen steers; an eased curve keeps small moves gentle.
    thumb->_percentageOfScreenUsed = 70;
    thumb->_noFingerSnappingSpeed = 4;
    thumb->_remappingCurve = engine::AnimationCurve({{-1, -1, 0, 1.6f}, {0, 0, 0.6f, 0.6f}, {1, 1, 1.6f, 0}});
    hero->AddComponent<SwipeBoostFeeder>()->_burd = flight;
    AddTrigger(*hero, 1.2f);
    return hero;
}

void BuildCamera(Transform& hero) {
    // Behind and a little above; the controller then follows 6 higher than where it starts.
    const Vector3 at = hero.TransformPoint({0, 1.5f, -10});
    GameObject* go = AddMainCamera(at, hero.TransformPoint({0, 0, 6}));
    auto* cam = go->AddComponent<HeroBirdCameraController>();
    cam->_target = &hero;
    cam->_damping = 0.35f;
    cam->_maxSpeed = 200;
    cam->_lookLeadingAmount = 6;
    cam->smoothedCamPos = at;  // start in place rather than flying in from the origin
}

void BuildFlock(Transform& hero) {
    GameObject* flock = GameObject::Create("Flock");
    for (int i = 0; i < kFlockMembers; ++i) {
        GameObject* go = GameObject::Create("Member " + std::to_string(i), &flock->transform());
        go->transform().SetPositionAndRotation(hero.TransformPoint({(i - 1) * 3.f, 1, -4.f - i}), hero.rotation());
        GameObject* bird = birds::BuildFlyingBird(&go->transform(), Kind(2 + i));
        AddFlockMember(*go, *bird);
        // The middle one shows off a barrel roll now and then.
        if (i == kFlockMembers / 2) {
            auto* roller = go->AddComponent<NPCRollBurd>();
            roller->_animator = bird->GetComponent<engine::Animator>();
            roller->_delayRange = {4, 9};
        }
    }
}

std::shared_ptr<PerchCache> BakePerches(GameObject& terrain) {
    VertexGatherer gatherer(&terrain);
    gatherer.Bake();
    return std::shared_ptr<PerchCache>(PerchCache::FromSamples(gatherer.verts, gatherer.norms));
}

void BuildWildBirds(const engine::TerrainCollider& ground, int groundMask, const std::shared_ptr<PerchCache>& perches) {
    GameObject* wild = GameObject::Create("Wild");
    for (int i = 0; i < kPickups; ++i) {
        // Spread around the ring, a little off its middle, the first ones ahead of the hero.
        const float a = 2 * engine::Mathf::PI * (0.06f + static_cast<float>(i) / kPickups);
        const float r = kRingRadius + ((i % 3) - 1) * 12.f;
        GameObject* go = GameObject::Create("Wild " + std::to_string(i), &wild->transform());
        go->transform().SetPositionAndRotation(AboveGround(ground, r * std::sin(a), -r * std::cos(a), 10),
                                               Quaternion::Euler(0, engine::Mathf::Rad2Deg * a + 90, 0));
        GameObject* bird = birds::BuildFlyingBird(&go->transform(), Kind(5 + i));

        auto* behaviour = go->AddComponent<BirdBehaviour>();
        behaviour->_layerMask = groundMask;
        behaviour->_heightOffset = 10;
        behaviour->speed = 12;
        behaviour->SetMovementTarget(go->transform().position());  // "reached" at once: roaming starts
        auto* roaming = go->AddComponent<RoamingBird>();
        auto* seeker = go->AddComponent<PerchSeeker>();
        seeker->perchCache = perches;
        seeker->roamTime = 8 + static_cast<float>(i % 4) * 2;

        AIBird* member = AddFlockMember(*go, *bird);
        member->SetEnabled(false);
        auto* pickup = go->AddComponent<FlockPickup>();
        pickup->flockMember = member;
        pickup->wildBehaviours = {behaviour, roaming, seeker};
        AddTrigger(*go, 2.5f);
    }
}

void BuildWanderers(const engine::TerrainCollider& ground, int groundMask) {
    GameObject* wanderers = GameObject::Create("Wanderers");
    for (int i = 0; i < kWanderers; ++i) {
        const float a = engine::Mathf::PI * (0.5f + i);
        GameObject* go = GameObject::Create("Wanderer " + std::to_string(i), &wanderers->transform());
        go->transform().SetPositionAndRotation(
            AboveGround(ground, kRingRadius * std::sin(a), -kRingRadius * std::cos(a), 12),
            Quaternion::Euler(0, engine::Mathf::Rad2Deg * a + 90, 0));
        GameObject* pitch = GameObject::Create("Pitch", &go->transform());
        GameObject* bank = GameObject::Create("Bank", &pitch->transform());
        GameObject* model = birds::BuildFlyingBird(&bank->transform(), Kind(9 + i));
        auto* flight = go->AddComponent<BirdFlightBehaviour>();
        TuneHero(*flight, groundMask);
        flight->_baseFlightSpeed = 11;
        flight->_skimmingHeight = 14;
        flight->_birdAnimator = model->GetComponent<FlyingBirdAnimator>();
        flight->_pitchTransformRef = &pitch->transform();
        flight->_bankTransformRef = &bank->transform();
        auto* feeder = go->AddComponent<DumbAIBirdFeeder>();
        feeder->_bird = flight;
        feeder->_turnFrequency = 0.5f;
        feeder->_turnFreqVariation = 1;
        feeder->_turnAmp = 1.5f;
        feeder->_range = 110;
    }
}

}  // namespace

void BuildFreeFlightScene(engine::Scene) {
    AddSceneBasics();
    // The bridges first: the swipe feeder subscribes to the bridge when it wakes.
    AddGestureObjects(*GameObject::Create("FreeFlight"));

    world::TerrainStyle style = world::TerrainStyle::Forest();
    // Hills well past the ring: free flight has no course to keep the hero near it.
    style.extent = 320;
    world::ApplyBiomeLook(style);
    GameObject* terrain = world::BuildTerrain(style, RingCourse(), kTerrainSeed);
    const auto& ground = *terrain->GetComponent<engine::TerrainCollider>();
    const int groundMask = engine::LayerBit(world::GroundLayer());

    GameObject::Create("LevelController")->AddComponent<LevelController>();
    GameObject* hero = BuildHero(ground, groundMask);
    BuildCamera(hero->transform());
    BuildFlock(hero->transform());
    BuildWildBirds(ground, groundMask, BakePerches(*terrain));
    BuildWanderers(ground, groundMask);
}

}  // namespace content

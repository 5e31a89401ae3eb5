/*
 * Turns a course file into a playable chase scene: a chase root with its spline, player rig,
 * camera and chased birds, then obstacles, gates, terrain and storm set along that same spline.
 * BuildChase must come first, since the later steps read the spline from its ChaseSequence. The
 * file gives places in course terms, and PoseAt turns them into world poses. The player, the
 * hazards and the chased birds are not linked to each other directly; they meet through assets
 * that SharedAsset finds by name, above all the tunnel zones.
 */
#include "content/chase/chase_scene.h"

#include "content/chase/chase_effects.h"
#include "content/world/storm_weather.h"
#include "content/world/world.h"

#include <algorithm>

#include "audio/play_sfx_trigger.h"
#include "chase/chase_boss_bird.h"
#include "chase/chase_perched_bird.h"
#include "chase/chase_sequence.h"
#include "chase/chase_wild_bird.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/flocked_chase_bird.h"
#include "chase/roll_burd_roll.h"
#include "content/birds/bird_rig.h"
#include "content/gesture_objects.h"
#include "flight/bird_contrail.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "input/swipe_shower.h"
#include "platform/animation/animator_controller.h"
#include "platform/motion/brownian_motion.h"
#include "platform/render/shader.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flock_celeb_rotator.h"
#include "chase/smoke_boost_ring.h"
#include "chase/transform_history.h"
#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/level_panels.h"
#include "content/onboarding_panels.h"
#include "content/scene_basics.h"
#include "flight/flying_bird_animator.h"
#include "flock/flock_checkpoint.h"
#include "flock/flock_formation.h"
#include "framework/so_values.h"
#include "hazards/hazard_position_ref.h"
#include "hazards/hazard_system.h"
#include "hazards/lightning_flash.h"
#include "hazards/simple_passive_hazard.h"
#include "hazards/so_tunnel_zones.h"
#include "hazards/storm_trigger.h"
#include "levels/bird_data.h"
#include "levels/level_finish.h"
#include "platform/animation/animator.h"
#include "platform/core/files.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/trail_renderer.h"
#include "platform/spline/spline.h"
#include "ui/accessibility.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace content::chase {

namespace {

// Finds the asset by type and name and creates it on the first request, so callers that pass the
// same name get the same object. That is how the player's stun values and those of the hazards are
// tied together: both sides pass the names from course.shared. An asset that already exists comes
// back with whatever values it holds.
template <class T>
T* SharedAsset(const std::string& name) {
    auto& assets = engine::World::current().assets();
    if (T* found = assets.Find<T>(name)) return found;
    return assets.Create<T>(name);
}

// The default slots: a V behind the player, alternating right and left.
std::vector<Vector3> DefaultSlots() {
    std::vector<Vector3> slots;
    for (int i = 0; i < 20; ++i) {
        const int row = i / 2 + 1;
        const float side = i % 2 == 0 ? 1.f : -1.f;
        // Integer division puts two slots in each row: i = 0 and 1 give row 1 at {1.5, 0.3, -1.5}
        // and {-1.5, 0.3, -1.5}, and i = 19 gives row 10 at {-15, 3, -15}. Each row is thus wider,
        // higher and further back than the one before.
        slots.push_back({side * 1.5f * row, 0.3f * row, -1.5f * row});
    }
    return slots;
}

// The flock's parts below the player: the formation template (inactive; the flock makes its working
// copy when it wakes) and the ring recruited birds circle in while they celebrate.
void BuildFlock(const CourseFile& course, GameObject& player, ChaserPlayerFlock& flock) {
    GameObject* formationObject = GameObject::Create("FlockFormation", &player.transform());
    // A course that lists no slots gets the 20 default ones; a list of its own replaces them
    // entirely and is not topped up.
    const std::vector<Vector3> slots = course.formation.slots.empty() ? DefaultSlots() : course.formation.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        GameObject* slot = GameObject::Create("Slot " + std::to_string(i), &formationObject->transform());
        slot->transform().localPosition = slots[i];
        slot->AddComponent<FlockFormationPosition>();
    }
    auto* formation = formationObject->AddComponent<FlockFormation>();
    formation->scale = course.formation.scale;
    formationObject->SetActive(false);
    flock.formation = formation;

    GameObject* ring = GameObject::Create("FlockRing", &player.transform());
    ring->transform().localPosition = {0, course.formation.ringHeight, 0};
    ring->AddComponent<FlockCelebRotator>()->_speed = course.formation.ringSpeed;
}

// Builds the bird's parts first and adds ChaserPlayer near the end, because that component is then
// handed the animator, trail, glow and shared assets made on the way. The returned object carries
// the ChaserPlayer that BuildChase passes on to the camera.
GameObject* BuildPlayer(const CourseFile& course, Transform& rig) {
    const auto& tunables = course.player;
    GameObject* bird = GameObject::Create("Player", &rig);
    bird->tag = "Player";
    bird->transform().localPosition = tunables.localPosition;

    auto* animator = bird->AddComponent<engine::Animator>();
    animator->SetController(birds::BirdAnimatorController());
    // The model hangs below this extra node, while the trail, glow and collider hang on the bird
    // itself. Turning Banking therefore rolls only the model and leaves the others as they are.
    GameObject* banking = GameObject::Create("Banking", &bird->transform());
    // An unknown kind is no error here: the lookup gives null and the model is built from a
    // default BirdData instead.
    const BirdData* found = engine::World::current().assets().Find<BirdData>(tunables.kind);
    BirdData fallback;
    GameObject* model = birds::BuildBirdModel(&banking->transform(), found ? *found : fallback);

    auto* birdAnim = bird->AddComponent<FlyingBirdAnimator>();
    birdAnim->SetAnimator(animator);
    birdAnim->bankingTransform = &banking->transform();

    GameObject* trail = GameObject::Create("BoostTrail", &bird->transform());
    auto* trickTrail = trail->AddComponent<engine::TrailRenderer>();
    trickTrail->time = 0.6f;
    trickTrail->startWidth = 0.35f;
    trickTrail->endWidth = 0;
    trickTrail->startColor = engine::Color{1, 0.85f, 0.4f, 0.9f};
    trickTrail->endColor = engine::Color{1, 0.6f, 0.2f, 0};

    GameObject* glow = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "TunnelGlow", &bird->transform());
    glow->transform().localScale = Vector3::one * 1.6f;
    auto* glowRenderer = glow->GetComponent<engine::MeshRenderer>();
    // The alpha of 0 is the starting state; ChaserPlayer receives this renderer below as
    // trickModeGlow.
    glowRenderer->material()->SetColor(engine::Color{0.6f, 0.9f, 1, 0});

    auto* flock = bird->AddComponent<ChaserPlayerFlock>();
    BuildFlock(course, *bird, *flock);

    auto* body = bird->AddComponent<engine::Rigidbody>();
    // The rig above carries the bird along the course, so the body is kinematic and free of
    // gravity to keep physics from moving it as well. The sphere is a trigger: it detects overlaps
    // and does not push.
    body->isKinematic = true;
    body->useGravity = false;
    bird->AddComponent<engine::SphereCollider>(0.5f)->isTrigger = true;

    bird->AddComponent<TransformHistory>();
    auto* player = bird->AddComponent<ChaserPlayer>();
    // The flock was added before the player component existed, so its link back can only be set
    // here.
    flock->player = player;
    player->width = tunables.width;
    player->draftingSpeed = tunables.draftingSpeed;
    player->_speedWhileStunned = tunables.speedWhileStunned;
    player->_globalSpeedTrickBoostDurration = tunables.globalSpeedTrickBoostDurration;
    player->_triggerFarts = tunables.triggerFarts;
    player->debug = tunables.debug;
    player->birdAnim = birdAnim;
    player->_birdAnimator = animator;
    // A model without a "Body" part is accepted and simply leaves playerMesh untouched.
    if (Transform* bodyPart = model->transform().Find("Body"))
        player->playerMesh = bodyPart->gameObject().GetComponent<engine::MeshRenderer>();
    player->trickModeTrail = trickTrail;
    player->trickModeGlow = glowRenderer;
    // BuildHazard looks up these same three names for each hazard. Changing a name on one side
    // only would leave the player and the hazards working on separate values.
    player->_stunDurration = SharedAsset<SOFloat>(course.shared.stunTime);
    player->_stunImmunity = SharedAsset<SOBool>(course.shared.stunImmunity);
    player->_boostDataSO = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    return bird;
}

}  // namespace

// Builds the root that the rest of the scene hangs on or reads from: the course spline, the player
// on its rig, the camera and the chased birds. The root is returned with its ChaseSequence already
// holding the spline.
GameObject* BuildChase(const CourseFile& course) {
    engine::World::BuildScope scope;
    GameObject* root = GameObject::Create("Chase");
    // Made first so that it wakes first: it gathers the player, the camera and the birds below it.
    auto* chase = root->AddComponent<ChaseSequence>();

    GameObject* courseObject = GameObject::Create("Course", &root->transform());
    courseObject->tag = "elevationspline";
    auto* spline = courseObject->AddComponent<engine::Spline>(course.points);

    // Place 0 is the start of the course. The rig is set there, facing along the course, before
    // the camera builder receives its transform.
    const Vector3 start = spline->GetWorldPosition(0);
    const Quaternion heading = spline->GetWorldOrientation(0, engine::SplineUp::World);

    GameObject* rigObject = GameObject::Create("Player SplineRig", &root->transform());
    rigObject->transform().SetPositionAndRotation(start, heading);
    auto* rig = rigObject->AddComponent<ChaserSplineRig>();
    rig->speedMultiplier = course.player.speedMultiplier;
    rig->speedTransitionSmoothing = course.player.speedTransitionSmoothing;
    GameObject* bird = BuildPlayer(course, rigObject->transform());

    ChaseSequenceCam* cam = BuildChaseCamera(root->transform(), course, rigObject->transform());
    cam->player = bird->GetComponent<ChaserPlayer>();

    // BuildChaseScene and BuildStorm fetch the spline through this field and dereference it
    // without a check, so it has to be set before BuildChase returns.
    chase->spline = spline;
    chase->splineSpeed = course.splineSpeed;
    chase->useCameraClip = course.useCameraClip;
    chase->cameraClip = course.cameraClip;
    chase->chaseReachDistance = course.chaseReachDistance;
    AddSwipeForwarder(*bird);
    BuildChasedBirds(course, root->transform(), *spline);
    return root;
}

namespace {
// Both the terrain and the storm get their style from here, so the two agree on the biome. A
// missing "style", or one that is not a string, gives the forest.
world::TerrainStyle CourseStyle(const CourseFile& course) {
    // The course's "terrain" names its biome ("forest", "canyon", "jungle", "storm", …).
    std::string biome = "forest";
    // The key is tested before it is read, because indexing a const JSON object with an absent key
    // is not allowed.
    if (course.terrain.contains("style") && course.terrain["style"].is_string()) biome = course.terrain["style"];
    return world::TerrainStyle::ForBiome(biome);
}
}  // namespace

GameObject* BuildPlaceholderWorld(const CourseFile& course) {
    uint64_t seed = 1;
    // Only a non-negative whole number replaces the seed: 7 is taken, while -5, 2.5 or "7" leave
    // it at 1. A course without a seed thus gets the same one on every load.
    if (course.terrain.contains("seed") && course.terrain["seed"].is_number_unsigned()) seed = course.terrain["seed"];
    const world::TerrainStyle style = CourseStyle(course);
    world::ApplyBiomeLook(style);
    return world::BuildTerrain(style, course.points, seed);
}

// Loads, parses and then builds. Both failures return before any object is made, with the reason
// in error. For a scene named "Canyon1" it reads levels/Canyon1.json, and a failed read is
// reported as "assets/levels/Canyon1.json: " followed by the cause.
bool BuildChaseScene(engine::Scene, const std::string& sceneName, std::string& error) {
    const std::string relative = "levels/" + sceneName + ".json";
    const std::string label = "assets/" + relative;
    std::string why;
    auto text = engine::Files::ReadAll(engine::Files::AssetPath(relative), &why);
    if (!text) {
        error = label + ": " + why;
        return false;
    }
    CourseFile course;
    if (!ParseCourseFile(*text, label, course, error)) return false;
    BuildChaseScene(course, sceneName);
    return true;
}

// The order carries dependencies: the obstacles and checkpoints need the chase's spline, the storm
// needs the terrain it restyles, and the effects go on objects that all the earlier steps made. A
// new step that adds obstacles belongs before the effects.
void BuildChaseScene(const CourseFile& course, const std::string& sceneName) {
    AddSceneBasics();
    GameObject* chase = BuildChase(course);
    AddLevelPanels(*chase);
    // AddOnboarding stands first so that it runs on every course. The wait prompt is added only if
    // that call returned false and the course has at least one ring.
    if (!AddOnboarding(*chase, sceneName) && !course.rings.empty()) AddWaitPrompt(*chase);
    AddChaseGestures();
    BuildCourseObstacles(course, *chase->GetComponent<ChaseSequence>()->spline);
    BuildCheckpoints(course, *chase->GetComponent<ChaseSequence>()->spline);
    GameObject* terrain = BuildPlaceholderWorld(course);
    BuildStorm(course, *chase, *terrain);
    BuildChaseEffects(course, sceneName, *chase, *terrain);
}

namespace {

// The course's frame at a place: on the course at `at`, heading along it with the world's up (as
// the rigs carry the birds), moved by the place's offset in that frame.
struct CoursePose {
    Vector3 position;
    Quaternion rotation;
};

CoursePose PoseAt(const engine::Spline& spline, const CoursePlace& place) {
    const Quaternion rotation = spline.GetWorldOrientation(place.at, engine::SplineUp::World);
    // The offset is turned into the course's frame before it is added, so x is sideways and z is
    // along the course whatever its direction. Where the course heads along world +x, an offset of
    // {0, 0, 3} moves the place by {3, 0, 0}.
    return {spline.GetWorldPosition(place.at) + rotation * place.offset, rotation};
}

void Place(GameObject& object, const engine::Spline& spline, const CoursePlace& place, const Vector3& rotation) {
    const CoursePose pose = PoseAt(spline, place);
    // The object's own rotation is multiplied on the right, so it applies in the course's frame. A
    // yaw of 90 degrees sets the object across the course wherever it stands.
    object.transform().SetPositionAndRotation(pose.position, pose.rotation * Quaternion::Euler(rotation));
}

// Makes a named marker below the hazard. Place sets a world pose after the parenting, so the
// marker lands on its own place along the course and not at an offset from the hazard, yet still
// follows if the hazard is moved.
Transform* HazardPoint(const char* name, Transform& hazard, const engine::Spline& spline, const CoursePlace& place) {
    GameObject* point = GameObject::Create(name, &hazard);
    Place(*point, spline, place, {0, 0, 0});
    return &point->transform();
}

// The hazard object itself stays on the course line; its zone and other points are children with
// places of their own. Optional parts are built only when their flag is set, and otherwise the
// matching fields of HazardSystem keep their defaults.
void BuildHazard(const HazardSetup& setup, const CourseFile& course, engine::Spline& spline, Transform& parent) {
    GameObject* object = GameObject::Create(setup.name, &parent);
    // Only the place along the course is passed on. The setup's sideways and vertical offset is
    // dropped here and takes effect in the danger zone below.
    Place(*object, spline, {setup.place.at, {0, 0, 0}}, {0, 0, 0});
    object->AddComponent<HazardPositionRef>();
    auto* hazard = object->AddComponent<HazardSystem>();

    // A moving hazard's zone starts at its origin, and setup.place.offset is then not used; a
    // still one's stands at setup.place.
    Transform* zone = HazardPoint("DangerZone", object->transform(), spline, setup.shouldMove ? setup.origin : setup.place);
    // HazardPoint gives the zone the bare course heading, so the setup's rotation is added on top.
    // The prop is built below the zone and takes on the same turn.
    zone->SetRotation(zone->rotation() * Quaternion::Euler(setup.rotation));
    switch (setup.prop) {
        case HazardSetup::Prop::Boulder:
            // A size of zero or less means that none was given: a boulder then gets 3 and a log 6.
            // As a child of the zone, the prop travels with it.
            world::BuildBoulder(zone, setup.propSize > 0 ? setup.propSize : 3, static_cast<uint64_t>(setup.seed));
            break;
        case HazardSetup::Prop::Log:
            world::BuildLog(zone, setup.propSize > 0 ? setup.propSize : 6, static_cast<uint64_t>(setup.seed));
            break;
        case HazardSetup::Prop::None: break;
    }

    hazard->_dangerZoneTransform = zone;
    hazard->_dangerZoneSize = setup.dangerZoneSize;
    hazard->_stunDurration = setup.stunDurration;
    hazard->_ignoreY = setup.ignoreY;
    hazard->_shouldMove = setup.shouldMove;
    if (setup.shouldMove) {
        hazard->_originTransform = HazardPoint("Origin", object->transform(), spline, setup.origin);
        hazard->_destinationTransform = HazardPoint("Destination", object->transform(), spline, setup.destination);
        hazard->_travelDurration = setup.travelDurration;
        hazard->_pingPong = setup.pingPong;
    }
    // The flag is copied in both cases, but the preceder's point, range and camera time only when
    // it is on.
    hazard->_usesPreceder = setup.usesPreceder;
    if (setup.usesPreceder) {
        hazard->_precederTransform = HazardPoint("Preceder", object->transform(), spline, setup.preceder);
        hazard->_starterRange = setup.starterRange;
        hazard->_precederCamDurration = setup.precederCamDurration;
        // The camera's target is the danger zone, not the preceder; without precederCameraLook the
        // field is left alone.
        if (setup.precederCameraLook) hazard->_precederCamTarget = zone;
    }
    hazard->_isActiveGesture = setup.isActiveGesture;
    if (setup.isActiveGesture)
        hazard->_fartTriggerTransform = HazardPoint("FartTrigger", object->transform(), spline, setup.fartTrigger);
    hazard->_stunDurrationSOF = SharedAsset<SOFloat>(course.shared.stunTime);
    hazard->_stunImmunity = SharedAsset<SOBool>(course.shared.stunImmunity);
    hazard->_tunnelZoneData = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    // This is the chase's own spline, not a copy, which is why BuildHazard takes it by non-const
    // reference.
    hazard->_levelSpline = &spline;
}

// An arrow along +x in the ring's plane, or a double-headed one.
GameObject* BuildArrow(const char* name, Transform& ring, bool doubleHeaded, engine::Color color) {
    GameObject* arrow = GameObject::Create(name, &ring);
    arrow->transform().localScale = Vector3::one * 1.4f;
    // The arrows are assembled from thin cubes that share one colour. Positions and sizes are in
    // the arrow's own space, before its scale of 1.4.
    auto part = [&](const char* partName, const Vector3& position, float roll, const Vector3& scale) {
        GameObject* p = engine::CreatePrimitive(engine::PrimitiveType::Cube, partName, &arrow->transform());
        p->transform().localPosition = position;
        p->transform().localRotation = Quaternion::Euler(0, 0, roll);
        p->transform().localScale = scale;
        p->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
    };
    part("Shaft", {0, 0, 0}, 0, {doubleHeaded ? 1.6f : 1.3f, 0.3f, 0.12f});
    // Turned by 45 degrees, the square becomes a diamond reaching about 0.44 to each side of its
    // centre. It spans roughly 0.31 to 1.19 along x and so overlaps the shaft, which ends at 0.65,
    // leaving no gap.
    part("Head", {0.75f, 0, 0}, 45, {0.62f, 0.62f, 0.12f});
    if (doubleHeaded) part("Tail", {-0.75f, 0, 0}, 45, {0.62f, 0.62f, 0.12f});
    return arrow;
}

void BuildSmokeRing(const RingSetup& setup, const engine::Spline& spline, Transform& parent) {
    GameObject* ring = world::BuildRing(&parent);
    ring->name = setup.name;
    Place(*ring, spline, setup.place, setup.rotation);
    ring->transform().localScale = Vector3::one * setup.scale;
    // Trick rings wear the boost cue, the others the contrail cue, in the player's palette.
    const engine::Color color = Accessibility::CueColour(setup.isTrick ? Cue::Boost : Cue::Contrail);
    // Both shapes are made for every ring, whatever its direction, and handed to SmokeBoostRing as
    // the directional and the non-directional object.
    GameObject* arrow = BuildArrow("Arrow", ring->transform(), false, color);
    GameObject* marker = BuildArrow("Marker", ring->transform(), true, color);
    auto* boostRing = ring->AddComponent<SmokeBoostRing>();
    boostRing->isTrick = setup.isTrick;
    boostRing->tutorialQuicktime = setup.tutorialQuicktime;
    boostRing->direction = setup.direction;
    // The arrow points right; a left ring is the right one mirrored.
    boostRing->scaleOnRight = Vector3::one * setup.scale;
    // The negative x flips the arrow, which points along +x, to the other side. With a scale of 2
    // the right ring uses {2, 2, 2} and the left one {-2, 2, 2}, so both keep the ring's size.
    boostRing->scaleOnLeft = Vector3{-1, 1, 1} * setup.scale;
    boostRing->_directionObject = arrow;
    boostRing->_nonDirectionObj = marker;
}

// Handles sound triggers and treats any other type as the finish. Callers must filter out storm
// triggers first, as BuildCourseObstacles does, or each of them would end the level; a new trigger
// type needs a branch of its own here.
void BuildTrigger(const TriggerSetup& setup, const engine::Spline& spline, Transform& parent) {
    GameObject* trigger = GameObject::Create(setup.name, &parent);
    Place(*trigger, spline, setup.place, setup.rotation);
    trigger->AddComponent<engine::BoxCollider>(setup.size)->isTrigger = true;
    if (setup.type == TriggerSetup::Type::Sound) {
        auto* sound = trigger->AddComponent<PlaySFXTrigger>();
        sound->soundGroupName = setup.soundGroup;
        sound->action = setup.stopSound ? PlaySFXTrigger::ActionType::Stop : PlaySFXTrigger::ActionType::Play;
    } else {
        trigger->AddComponent<LevelFinish>();
    }
}

}  // namespace

// Resets the shared tunnel record and only then builds the hazards, bushes, rings and triggers,
// each kind below a root of its own. An empty list creates no root, so code looking for "Hazards"
// or "Rings" by name has to expect nothing there.
void BuildCourseObstacles(const CourseFile& course, engine::Spline& spline) {
    engine::World::BuildScope scope;
    // The record outlives levels: stretches the last level's hazards left behind must not block this
    // level's tunnels (this level's hazards claim theirs when they start).
    SOTunnelZones* zones = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    zones->ClearDangerZones();
    zones->PopulateBoostBlockers();
    // Nor may the last level's final tunnel window open a roll zone at the start of this one.
    zones->_dir = SwipeDir::Omni;
    zones->_isTrick = false;
    // Start and end both at 0 make a window of no length.
    zones->_startDN = 0;
    zones->_endDN = 0;
    zones->_isDirty = true;
    if (!course.hazards.empty()) {
        Transform& hazards = GameObject::Create("Hazards")->transform();
        for (const HazardSetup& setup : course.hazards) BuildHazard(setup, course, spline, hazards);
    }
    if (!course.bushes.empty()) {
        Transform& bushes = GameObject::Create("Bushes")->transform();
        for (const BushSetup& setup : course.bushes) {
            GameObject* bush = world::BuildBush(&bushes, setup.size, static_cast<uint64_t>(setup.seed));
            bush->name = setup.name;
            Place(*bush, spline, setup.place, setup.rotation);
            bush->AddComponent<SimplePassiveHazard>();
        }
    }
    if (!course.rings.empty()) {
        Transform& rings = GameObject::Create("Rings")->transform();
        for (const RingSetup& setup : course.rings) BuildSmokeRing(setup, spline, rings);
    }
    // Storm triggers are built with the storm they drive (BuildStorm).
    const bool anyBuilt = std::any_of(course.triggers.begin(), course.triggers.end(),
                                      [](const TriggerSetup& t) { return t.type != TriggerSetup::Type::Storm; });
    // A course whose triggers are all of the storm type gets no "Triggers" object.
    if (anyBuilt) {
        Transform& triggers = GameObject::Create("Triggers")->transform();
        for (const TriggerSetup& setup : course.triggers)
            if (setup.type != TriggerSetup::Type::Storm) BuildTrigger(setup, spline, triggers);
    }
}

void BuildStorm(const CourseFile& course, GameObject& chase, GameObject& geometry) {
    const auto isStorm = [](const TriggerSetup& t) { return t.type == TriggerSetup::Type::Storm; };
    // Leaves before any weather is built, so a course without a storm trigger keeps its terrain as
    // it was.
    if (std::none_of(course.triggers.begin(), course.triggers.end(), isStorm)) return;
    engine::World::BuildScope scope;
    // The scenery turns stormy; the course's hazards and gates keep their look and stay easy to read.
    const world::StormWeather weather =
        world::BuildStormWeather(CourseStyle(course), geometry, chase.transform().Find("ChaseCamera/Main Camera"));
    const engine::Spline& spline = *chase.GetComponent<ChaseSequence>()->spline;
    Transform& triggers = GameObject::Create("Storm Triggers")->transform();
    for (const TriggerSetup& setup : course.triggers) {
        if (!isStorm(setup)) continue;
        GameObject* object = GameObject::Create(setup.name, &triggers);
        Place(*object, spline, setup.place, setup.rotation);
        object->AddComponent<engine::BoxCollider>(setup.size)->isTrigger = true;
        auto* trigger = object->AddComponent<StormTrigger>();
        trigger->stormTarget = setup.stormTarget;
        // All lightning triggers share the one flash of this storm. The callback keeps its own
        // Ref, since weather is a local that is gone when the trigger fires, and tests it so that
        // a destroyed flash is skipped. Without this flag a trigger only carries its stormTarget.
        if (setup.lightning)
            trigger->onTriggered.Subscribe(weather.lightning, [flash = engine::Ref<LightningFlash>(weather.lightning)] {
                if (flash) flash->DoFlash();
            });
    }
}

void BuildCheckpoints(const CourseFile& course, const engine::Spline& spline) {
    if (course.checkpoints.empty()) return;
    engine::World::BuildScope scope;
    Transform& checkpoints = GameObject::Create("Checkpoints")->transform();
    for (const CheckpointSetup& setup : course.checkpoints) {
        // The gate stands on its origin: lower it so the course runs through the middle of its opening.
        const Quaternion heading = spline.GetWorldOrientation(setup.place.at, engine::SplineUp::World);
        // The same sum as in PoseAt, written out because the heading is needed again to lower the
        // gate.
        const Vector3 middle = spline.GetWorldPosition(setup.place.at) + heading * setup.place.offset;
        GameObject* gate = world::BuildCheckpointGate(&checkpoints, setup.width, setup.height);
        gate->name = setup.name;
        // The shift follows the gate's own up direction, which leans with the course where it
        // climbs. On a level stretch, a gate 6 high with its middle at y = 40 gets its origin at y
        // = 37 and its top at 43.
        gate->transform().SetPositionAndRotation(middle - heading * Vector3{0, setup.height * 0.5f, 0}, heading);
        gate->AddComponent<FlockCheckpoint>()->requiredBirds = setup.requiredBirds;
    }
}

// ---- Chased birds, perches and the swipe input ----

namespace {

// The body contrail the player sees behind a chased bird.
engine::Material* BodyContrailMaterial() {
    // Looked up by name before it is made, so that the birds can share one material. A change to
    // it shows on each bird that wears it, not on a single one.
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Material>("ChasedBirdContrail")) return m;
    auto* m = engine::Material::Create("ChasedBirdContrail", engine::Shader::Find("Trail/Default"));
    m->SetColor(engine::Color{0.85f, 0.95f, 1, 0.8f});
    return m;
}


// The animated bird with its contrails, trail and noise mover, on a rig of its own below the chase.
ChasedBird* BuildBirdBody(const std::string& name, const std::string& kind, Transform& chaseRoot) {
    // Common to chased and perched birds. The caller still has to add a WildBirdSpawnBehaviour
    // and, for a chased bird, its role. Unlike the player's rig, this one is not set to the start
    // of the course here.
    GameObject* rigObject = GameObject::Create(name + " SplineRig", &chaseRoot);
    rigObject->AddComponent<ChaserSplineRig>();
    // The course file names existing kinds; the fallback only keeps a hand-made course drawable.
    BirdData* data = engine::World::current().assets().Find<BirdData>(kind);
    BirdData fallback;
    GameObject* bird = birds::BuildFlyingBird(&rigObject->transform(), data ? *data : fallback, name);
    // A model that lacks this path just goes without the noise.
    if (Transform* model = bird->transform().Find("Banking/BirdModel")) {
        // The noise only shifts the model: its turn belongs to the rolls.
        auto* noise = model->gameObject().AddComponent<engine::BrownianMotion>();
        noise->enableRotationNoise = false;
        noise->positionFrequency = 0.35f;
    }

    GameObject* body = GameObject::Create("BodyContrail", &bird->transform());
    body->transform().localPosition = {0, 0, -0.35f};
    auto* trail = body->AddComponent<engine::TrailRenderer>();
    trail->SetSharedMaterial(BodyContrailMaterial());
    trail->time = 1.2f;
    trail->startWidth = 1;
    trail->endWidth = 0;
    body->AddComponent<BirdContrail>();

    GameObject* behind = GameObject::Create("Contrail", &bird->transform());
    behind->transform().localPosition = {0, 0, -0.5f};
    behind->AddComponent<ChasedBirdBehind>();

    bird->AddComponent<FlockedChaseBird>();
    auto* chased = bird->AddComponent<ChasedBird>();
    // This is null for an unknown kind. The fallback cannot stand in, as it is a local that ends
    // with this call.
    chased->birdData = data;
    return chased;
}

// Completes a body from BuildBirdBody with its spawn settings, lane and tunnel behaviour, and one
// of the two roles. Components added here join those already on the bird, so this must run once
// per bird.
void SetUpChasedBird(ChasedBird& bird, const ChasedBirdSetup& setup, const CourseFile& course, const engine::Spline& spline) {
    auto* spawn = bird.gameObject().AddComponent<WildBirdSpawnBehaviour>();
    spawn->spawnEnabled = setup.spawnEnabled;
    spawn->spawnWithBirdCount = setup.spawnWithBirdCount;
    spawn->birdCount = setup.birdCount;
    spawn->spawnDelay = setup.spawnDelay;
    spawn->spawningOffset = setup.spawnOffset;
    spawn->lookAtWhenSpawn = setup.lookAtWhenSpawn;
    spawn->doPanelPopup = setup.panelPopup;
    // Only the sideways and vertical parts move the bird on its rig; an offset of {2, 1, 30} puts
    // it at {2, 1, 0}. The full offset, with the distance along the course, goes to the spawn
    // behaviour above.
    bird.transform().localPosition = {setup.spawnOffset.x, setup.spawnOffset.y, 0};

    bird.reachDistance = setup.reachDistance;
    bird.playerBoostPower = setup.playerBoostPower;
    bird.speedBoostSpeed = setup.speedBoostSpeed;
    bird._panSpeed = setup.panSpeed;
    bird.noiseAmount = setup.noiseAmount;
    bird._laneWidth = setup.laneWidth;
    bird._minChangeLaneTime = setup.minChangeLaneTime;
    bird._maxChangeLaneTime = setup.maxChangeLaneTime;
    for (const auto& zone : setup.deadZones) bird._fartDeadZones.emplace_back(zone.name, zone.start, zone.end);
    // The field takes a mutable pointer while this function is given a const reference. The cast
    // is legal because the spline was created as a non-const component in BuildChase.
    bird._deadZoneSpline = const_cast<engine::Spline*>(&spline);
    bird._boostRange = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    bird._maxFartDurration = setup.maxFartDurration;
    bird._fartRadius = setup.fartRadius;

    if (setup.boostRing) {
        // Hidden from the bird's first frame: only its place is used, as the tunnel sounds' emitter.
        GameObject* ring = GameObject::Create("BoostRing", &bird.transform());
        ring->transform().localPosition = {0, 0, -1};
        auto* boostRing = ring->AddComponent<SmokeBoostRing>();
        // An empty object without a mesh, so the ring has its direction object but nothing to
        // draw.
        boostRing->_directionObject = GameObject::Create("Arrow", &ring->transform());
        bird.boostRing = boostRing;
    }

    // Any role other than Boss becomes a wild bird. Both get an id and a lane change range; swipe
    // mode and delays with a random part belong to the boss, the safety delay to the wild bird.
    if (setup.role == ChasedBirdSetup::Role::Boss) {
        auto* boss = bird.gameObject().AddComponent<ChaseBossBird>();
        boss->birdIdNum = setup.birdIdNum;
        boss->swipeMode = setup.swipeMode;
        boss->fartDelay = setup.fartDelay;
        boss->fartDelayRandom = setup.fartDelayRandom;
        boss->laneChangeRange = {setup.laneChangeMin, setup.laneChangeMax};
    } else {
        auto* wild = bird.gameObject().AddComponent<ChaseWildBird>();
        wild->birdIdNum = setup.birdIdNum;
        wild->_saftyDelay = setup.safetyDelay;
        wild->laneChangeRange = {setup.laneChangeMin, setup.laneChangeMax};
    }
}

// A perched bird never spawns by count; it sorts after every chased bird, so the spawn order of the
// others does not depend on it.
constexpr int kPerchedBirdCount = 1000;

// Makes two objects in different places: a full bird on its own rig below the chase, and a trigger
// sphere on the course that holds the link to it. The perch does not contain its bird, so removing
// one leaves the other.
void BuildPerch(const PerchSetup& setup, int index, const CourseFile& course, const engine::Spline& spline,
                Transform& chaseRoot, Transform& perches) {
    ChasedBird* bird = BuildBirdBody(setup.name + " Bird", setup.kind, chaseRoot);
    auto* spawn = bird->gameObject().AddComponent<WildBirdSpawnBehaviour>();
    spawn->spawnEnabled = false;
    // The first perch gets 1000, the second 1001 and so on. The order described above holds as
    // long as the chased birds in the course file use counts below 1000.
    spawn->birdCount = kPerchedBirdCount + index;
    bird->_boostRange = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);

    GameObject* perch = GameObject::Create(setup.name, &perches);
    Place(*perch, spline, setup.place, setup.rotation);
    perch->AddComponent<engine::SphereCollider>(setup.radius)->isTrigger = true;
    perch->AddComponent<ChasePerchedBird>()->bird = bird;
}

// The swipe arrows: each swipe plays "Left" or "Right" once.
const engine::AnimatorController* SwipeArrowsController() {
    auto& assets = engine::World::current().assets();
    // An existing controller is returned as it is, so its layer and states are added only once.
    if (auto* c = assets.Find<engine::AnimatorController>("SwipeArrows")) return c;
    auto* c = assets.Create<engine::AnimatorController>("SwipeArrows");
    auto& layer = c->AddLayer("Base");
    layer.AddState("Idle", 1, true);
    for (const char* side : {"Left", "Right"}) {
        // Nothing leads from Idle into these states, so each has to be started by name. When its
        // 0.4 length has run out, the transition below returns to Idle with no blend.
        layer.AddState(side, 0.4f, false);
        layer.AddTransition(side, "Idle").ExitTime(1).FixedDuration(0);
    }
    return c;
}

}  // namespace

void AddSwipeForwarder(GameObject& player) { player.AddComponent<RollBurdRoll>(); }

void BuildChasedBirds(const CourseFile& course, Transform& chaseRoot, const engine::Spline& spline) {
    engine::World::BuildScope scope;
    for (const ChasedBirdSetup& setup : course.chasedBirdSetups)
        SetUpChasedBird(*BuildBirdBody(setup.name, setup.kind, chaseRoot), setup, course, spline);
    // Chased birds are already built at this point; a course without perches only skips the
    // "Perches" root.
    if (course.perches.empty()) return;
    // After the chase controller: it counts the perched birds before their perches hide them.
    Transform& perches = GameObject::Create("Perches")->transform();
    for (size_t i = 0; i < course.perches.size(); ++i)
        BuildPerch(course.perches[i], static_cast<int>(i), course, spline, chaseRoot, perches);
}

// Builds the gesture objects as a root of their own, apart from the chase.
void AddChaseGestures() {
    GameObject* gestures = GameObject::Create("Gestures");
    AddGestureObjects(*gestures);
    // The swipe arrows subscribe the scene's bridge to swipes, so they also reach the player's
    // swipe forwarder as a gesture listener.
    GameObject* arrows = GameObject::Create("SwipeArrows", &gestures->transform());
    GameObject* display = GameObject::Create("Arrows", &arrows->transform());
    display->AddComponent<engine::Animator>(SwipeArrowsController());
    arrows->AddComponent<SwipeShower>();
}

}  // namespace content::chase

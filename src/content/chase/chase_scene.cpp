#include "content/chase/chase_scene.h"
#include "content/world/world.h"

#include <algorithm>

#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chaser_player.h"
#include "chase/chaser_player_flock.h"
#include "chase/chaser_spline_rig.h"
#include "chase/transform_history.h"
#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/level_panels.h"
#include "content/scene_basics.h"
#include "flight/flying_bird_animator.h"
#include "flock/flock_formation.h"
#include "framework/so_values.h"
#include "hazards/so_tunnel_zones.h"
#include "levels/bird_data.h"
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

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace content::chase {

namespace {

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
        slots.push_back({side * 1.5f * row, 0.3f * row, -1.5f * row});
    }
    return slots;
}

GameObject* BuildPlayer(const CourseFile& course, Transform& rig) {
    const auto& tunables = course.player;
    GameObject* bird = GameObject::Create("Player", &rig);
    bird->tag = "Player";
    bird->transform().localPosition = tunables.localPosition;

    auto* animator = bird->AddComponent<engine::Animator>();
    animator->SetController(birds::BirdAnimatorController());
    GameObject* banking = GameObject::Create("Banking", &bird->transform());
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
    glowRenderer->material()->SetColor(engine::Color{0.6f, 0.9f, 1, 0});

    auto* flock = bird->AddComponent<ChaserPlayerFlock>();
    GameObject* formationObject = GameObject::Create("FlockFormation", &bird->transform());
    const std::vector<Vector3> slots = course.formation.slots.empty() ? DefaultSlots() : course.formation.slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        GameObject* slot = GameObject::Create("Slot " + std::to_string(i), &formationObject->transform());
        slot->transform().localPosition = slots[i];
        slot->AddComponent<FlockFormationPosition>();
    }
    auto* formation = formationObject->AddComponent<FlockFormation>();
    formation->scale = course.formation.scale;
    flock->formation = formation;

    auto* body = bird->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    bird->AddComponent<engine::SphereCollider>(0.5f)->isTrigger = true;

    bird->AddComponent<TransformHistory>();
    auto* player = bird->AddComponent<ChaserPlayer>();
    flock->player = player;
    player->width = tunables.width;
    player->draftingSpeed = tunables.draftingSpeed;
    player->_speedWhileStunned = tunables.speedWhileStunned;
    player->_globalSpeedTrickBoostDurration = tunables.globalSpeedTrickBoostDurration;
    player->_triggerFarts = tunables.triggerFarts;
    player->debug = tunables.debug;
    player->birdAnim = birdAnim;
    player->_birdAnimator = animator;
    if (Transform* bodyPart = model->transform().Find("Body"))
        player->playerMesh = bodyPart->gameObject().GetComponent<engine::MeshRenderer>();
    player->trickModeTrail = trickTrail;
    player->trickModeGlow = glowRenderer;
    player->_stunDurration = SharedAsset<SOFloat>(course.shared.stunTime);
    player->_stunImmunity = SharedAsset<SOBool>(course.shared.stunImmunity);
    player->_boostDataSO = SharedAsset<SOTunnelZones>(course.shared.tunnelZones);
    return bird;
}

}  // namespace

GameObject* BuildChase(const CourseFile& course) {
    engine::World::BuildScope scope;
    GameObject* root = GameObject::Create("Chase");
    // Made first so that it wakes first: it gathers the player, the camera and the birds below it.
    auto* chase = root->AddComponent<ChaseSequence>();

    GameObject* courseObject = GameObject::Create("Course", &root->transform());
    courseObject->tag = "elevationspline";
    auto* spline = courseObject->AddComponent<engine::Spline>(course.points);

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

    chase->spline = spline;
    chase->splineSpeed = course.splineSpeed;
    chase->useCameraClip = course.useCameraClip;
    chase->cameraClip = course.cameraClip;
    chase->chaseReachDistance = course.chaseReachDistance;
    return root;
}

void BuildPlaceholderWorld(const CourseFile& course) {
    // The course's "terrain" names its biome ("forest", "canyon", "jungle", "storm", …) and a seed.
    std::string biome = "forest";
    uint64_t seed = 1;
    if (course.terrain.contains("style") && course.terrain["style"].is_string()) biome = course.terrain["style"];
    if (course.terrain.contains("seed") && course.terrain["seed"].is_number_unsigned()) seed = course.terrain["seed"];
    const world::TerrainStyle style = world::TerrainStyle::ForBiome(biome);
    world::ApplyBiomeLook(style);
    world::BuildTerrain(style, course.points, seed);
}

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
    AddSceneBasics();
    AddLevelPanels(*BuildChase(course));
    BuildPlaceholderWorld(course);
    return true;
}

}  // namespace content::chase

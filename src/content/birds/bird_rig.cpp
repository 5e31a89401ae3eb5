/*
 * Assembles a flying bird from the top down: a root, a banking child, the model under it, then a
 * contrail at each wingtip the model has, and last the components on the root. The driver is
 * handed the banking transform and the Animator directly, but the wingtips are found by path, so
 * those strings must match the node names in the model.
 */
#include "content/birds/bird_rig.h"

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "flight/flying_bird_animator.h"
#include "flight/wingtip_contrail.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/trail_renderer.h"
#include "ui/accessibility.h"

namespace content::birds {

using engine::GameObject;

namespace {
// A material already registered under this name is returned as it is, so the cue colour is read
// only when a new one is made.
engine::Material* ContrailMaterial() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Material>("WingtipContrail")) return m;
    auto* m = engine::Material::Create("WingtipContrail", engine::Shader::Find("Trail/Default"));
    m->SetColor(Accessibility::CueShade(Cue::Contrail, engine::Color{1, 1, 1, 0.7f}));
    return m;
}

void AddWingtipContrail(engine::Transform* tip, const char* name) {
    // A model without this node goes without a contrail on that side.
    if (!tip) return;
    GameObject* go = GameObject::Create(name, tip);
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->SetSharedMaterial(ContrailMaterial());
    trail->time = 0.6f;
    trail->startWidth = 1;
    trail->endWidth = 0;  // the width multiplier is the contrail's own width
    // The trail starts switched off, so a newly built bird draws no streak.
    trail->emitting = false;
    go->AddComponent<WingtipContrail>();
}
}  // namespace

GameObject* BuildFlyingBird(engine::Transform* parent, const BirdData& kind, std::string name) {
    GameObject* bird = GameObject::Create(std::move(name), parent);
    // A node apart from the root: turning it carries the model and its contrails along but leaves
    // the root's own rotation alone.
    GameObject* banking = GameObject::Create("Banking", &bird->transform());
    engine::Transform& model = BuildBirdModel(&banking->transform(), kind)->transform();
    AddWingtipContrail(model.Find("Body/Wing_L/WingTip_L/Tip_L"), "WingtipContrail_L");
    AddWingtipContrail(model.Find("Body/Wing_R/WingTip_R/Tip_R"), "WingtipContrail_R");

    // After the contrails: the controller gathers them when it wakes.
    auto* animator = bird->AddComponent<engine::Animator>(BirdAnimatorController());
    bird->AddComponent<WingtipContrailController>();
    auto* driver = bird->AddComponent<FlyingBirdAnimator>();
    driver->bankingTransform = &banking->transform();
    driver->barrelRollAnimator = animator;
    return bird;
}

}  // namespace content::birds

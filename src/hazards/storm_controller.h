#pragma once
// StormController: the scene's storm amount, from 0 (clear) to 1 (full storm). It moves at a fixed
// rate of game time toward the target the last TransitionTo set (nothing moves before the first),
// and every change is pushed to the scene: the level geometry's materials blend toward their storm
// variants, the clear and storm post-processing volumes cross-fade, the sky blends, the rain's
// emission follows, and OnStormChanged tells the listeners (the rain overlay, the light).
//
// One per scene: the first becomes `main`, a second destroys its own object. When it wakes it
// gives every renderer under `geometry` per-scene copies of its materials (renderers sharing a
// material share its copy), so the blend never touches the shared assets, and pushes 0.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace engine {
class Material;
class ParticleSystem;
class PostProcessVolume;
}  // namespace engine
class SkyboxLerp;

class StormController : public engine::Behaviour {
public:
    static inline engine::ClassWide<engine::Ref<StormController>> main;

    float blend = 0;
    float transitionSpeed = 0.25f;  // amount per second of game time: a full change takes 4 s
    float stormTarget = 0;
    bool usingStormTarget = false;
    engine::Ref<engine::PostProcessVolume> postFX;       // the clear look, weight 1 - amount
    engine::Ref<engine::PostProcessVolume> stormPostFX;  // the storm look, weight amount
    engine::Ref<SkyboxLerp> skyboxLerp;                  // required
    float lastAmount = 0;  // the amount last pushed
    engine::Ref<engine::GameObject> geometry;
    // Same length and order: the shared source, the copy the renderers draw with, and the source's
    // storm variant (none: the copy keeps the source's look).
    std::vector<engine::Material*> lerpMaterialOriginals;
    std::vector<engine::Material*> lerpMaterials;
    std::vector<engine::Material*> lerpMaterialStorm;
    engine::Ref<engine::ParticleSystem> rainParticles;  // optional
    float rainAmount = 300;  // rain particles per second at full storm
    engine::Event<float> OnStormChanged;

    // Sets the target (clamped to 0..1) and cross-fades the ambience to the current level's storm
    // ambience for a target above 0.5, else to its normal one.
    void TransitionTo(float target);
    // Pushes an amount to the scene (see the class comment).
    void ApplyValue(float t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CopyGeometryMaterials();
    bool isMain_ = false;
    bool warnedNoSky_ = false;
};

/*
 * Moves one storm amount toward a target and pushes each new value to materials, post-processing,
 * sky, rain and listeners. TransitionTo stores the target and starts the ambience change; Update
 * moves the amount, and ApplyValue does the pushing. Awake has to copy the materials before its
 * first push, because ApplyValue blends into those copies. The three material lists are filled
 * together and read by the same index.
 */
#include "hazards/storm_controller.h"

#include <algorithm>
#include <unordered_map>

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "framework/zorlan_singletons.h"
#include "hazards/material_lib.h"
#include "hazards/skybox_lerp.h"
#include "levels/zorlan_levels.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/renderer.h"

void StormController::Awake() {
    // The controller already registered wins; returning here leaves isMain_ false, which OnDestroy
    // relies on.
    if (main.get()) {
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
    isMain_ = true;
    CopyGeometryMaterials();
    ApplyValue(0);
}

void StormController::CopyGeometryMaterials() {
    if (!geometry) return;
    std::unordered_map<engine::Material*, engine::Material*> copies;  // source -> copy
    for (engine::Renderer* renderer : geometry->GetComponentsInChildren<engine::Renderer>()) {
        std::vector<engine::Material*> slots = renderer->sharedMaterials();
        for (engine::Material*& slot : slots) {
            if (!slot) continue;
            // try_emplace inserts only a source not seen before, so its copy and list entries are
            // made once, however many slots share it.
            auto [it, isNew] = copies.try_emplace(slot, nullptr);
            if (isNew) {
                it->second = engine::Material::Instantiate(*slot, slot->name + " (Storm Blend)");
                lerpMaterials.push_back(it->second);
                lerpMaterialOriginals.push_back(slot);
                // The library's lookup needs no instance, so a scene without the host finds them too.
                lerpMaterialStorm.push_back(MaterialLib::GetStormOrNormalMat(slot, true));
            }
            // This changes the local list only; the renderer gets the copies through
            // SetSharedMaterials below.
            slot = it->second;
        }
        renderer->SetSharedMaterials(std::move(slots));
    }
}

void StormController::Update() {
    // At the default speed a frame of 0.02 s moves the amount by 0.005.
    if (usingStormTarget)
        blend = engine::Mathf::MoveTowards(blend, stormTarget, engine::Time::deltaTime * transitionSpeed);
    // Once the amount rests on its target it equals lastAmount, and the pushes stop.
    if (blend != lastAmount) {
        lastAmount = blend;
        ApplyValue(blend);
    }
}

void StormController::ApplyValue(float t) {
    for (size_t i = 0; i < lerpMaterials.size(); ++i)
        if (lerpMaterialOriginals[i] && lerpMaterialStorm[i])
            lerpMaterials[i]->Lerp(*lerpMaterialOriginals[i], *lerpMaterialStorm[i], t);
    if (postFX) postFX->weight = engine::Mathf::Lerp(1, 0, t);
    if (stormPostFX) stormPostFX->weight = engine::Mathf::Lerp(0, 1, t);
    if (skyboxLerp) {
        skyboxLerp->ApplyBlend(t);
    } else if (!warnedNoSky_) {
        warnedNoSky_ = true;
        engine::Debug::LogError("StormController: no SkyboxLerp is set; the sky stays as it is");
    }
    if (rainParticles) rainParticles->emission.rateOverTimeMultiplier = rainAmount * t;
    OnStormChanged.Invoke(t);
}

void StormController::TransitionTo(float target) {
    stormTarget = std::clamp(target, 0.f, 1.f);
    usingStormTarget = true;
    ZorlanLevel* level = ZorlanLevels::GetCurrent();
    if (!level) return;
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    if (!registry || !registry->audioMan) return;
    // The new target decides, not the current blend, so the ambience starts to change before the
    // sky has.
    registry->audioMan->ambiencePlayer.Crossfade(stormTarget > 0.5f ? level->ambienceStorm : level->ambience);
}

void StormController::OnDestroy() {
    // A second controller that removed itself leaves the scene's rain alone.
    if (isMain_) AudioMan::Stop(AudioEvent::Rain);
}

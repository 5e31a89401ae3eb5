/*
 * Builds a sky material of its own on first need, on waking or at the first blend, then writes
 * blends into it and makes it the scene's skybox.
 */
#include "hazards/skybox_lerp.h"

#include "platform/render/material.h"
#include "platform/render/render_settings.h"

void SkyboxLerp::Awake() {
    if (!currentMat) CopySceneSky();
}

void SkyboxLerp::CopySceneSky() {
    const engine::Material* scene = engine::RenderSettings::skybox.get();
    // With no scene skybox, the clear sky is copied instead.
    if (!scene) scene = mat1;
    currentMat = scene ? engine::Material::Instantiate(*scene, scene->name + " (Blend)")
                       : engine::Material::Create("Skybox (Blend)");
}

void SkyboxLerp::ApplyBlend(float t) {
    // A storm controller woken first may ask before this wakes.
    if (!currentMat) CopySceneSky();
    if (mat1 && mat2) currentMat->Lerp(*mat1, *mat2, t);
    engine::RenderSettings::skybox = currentMat;
}

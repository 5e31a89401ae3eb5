/*
 * Gathers one set of public fields per channel: a control flag that starts false and, for the
 * eased channels, a target and a speed. Callers set the flag and the target, then read progress
 * through the current-value getters. The sine scale and the position shaker have no target and
 * carry amplitude and frequency, or intensity, maximum and decay, instead. The scene components
 * being driven sit in Refs beside these settings, while the material list stays private behind its
 * accessors.
 */
#pragma once
// SimpleLerper: eases independent channels (scale, position, rotation, colours, emission, light,
// canvas alpha) toward their targets every frame with exponential smoothing. Other components
// only write a target; most write localScaleTarget.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class Light;
class Renderer;
class Graphic;
class CanvasGroup;
class Material;
}  // namespace engine

class SimpleLerper : public engine::Behaviour {
public:
    bool unscaledTime = false;

    bool canvasGroupControl = false;
    float canvasGroupTarget = 0;
    float canvasGroupSpeed = 10;

    bool imageColorControl = false;
    engine::Color imageColorTarget{1, 1, 1, 0};
    float imageColorSpeed = 5;

    bool lightColorControl = false;
    engine::Color lightColorTarget{1, 1, 1, 0};
    float lightColorSpeed = 5;

    bool lightIntensityControl = false;
    float lightIntensityTarget = 0;
    float lightIntensitySpeed = 5;

    bool localScaleControl = false;
    bool instantLocalScale = false;
    bool localScaleRenderCulling = true;
    engine::Vector3 localScaleTarget{1, 1, 1};
    float localScaleSpeed = 5;

    bool sineScaleControl = false;
    engine::Vector3 sineScaleAmp{0.05f, 0.05f, 0.05f};
    float sineScaleFreq = 8;

    bool posControl = false;
    bool useWorldPos = false;
    engine::Vector3 posTarget{0, 0, 0};
    float posSpeed = 5;

    bool rotControl = false;
    bool useWorldRot = false;
    engine::Quaternion rotTarget = engine::Quaternion::identity;
    float rotSpeed = 5;

    bool colorControl = false;
    engine::Color colorCurrent = engine::Color::white;
    engine::Color colorTarget = engine::Color::white;
    float colorSpeed = 5;

    bool instantEmissionOnAwake = false;
    bool emissionControl = false;
    int emissionControlIndex = 0;
    engine::Color emissionDefault = engine::Color::black;
    engine::Color emissionCurrent = engine::Color::black;
    engine::Color emissionTarget = engine::Color::black;
    float emissionSpeed = 5;

    bool positionShakerControl = false;
    float positionShakerIntensity = 0;
    float positionShakerMax = 0.25f;
    float positionShakerDecay = 1;

    engine::Ref<engine::Light> light;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> cGroup;

    // Current values.
    float canvasGroupCurrent() const;
    void SetCanvasGroupCurrent(float alpha);
    // Exponential smoothing nears 0 without landing on it, so a small cut-off decides visibility:
    // alpha 0.02 still counts as visible, 0.005 does not.
    bool canvasGroupVisible() const { return canvasGroupCurrent() > 0.01f; }
    engine::Color imageColorCurrent() const;
    engine::Color lightColorCurrent() const;
    float lightIntensityCurrent() const;
    // Read straight from the transform, so a scale written by other code shows up here at once.
    engine::Vector3 localScaleCurrent() const { return transform().localScale; }
    engine::Vector3 posCurrent() const;
    engine::Quaternion rotCurrent() const;
    // The suffix is needed because the field colorCurrent already takes the plain name, and a
    // class cannot have a field and a method of the same name.
    engine::Color colorCurrent_Material() const;
    engine::Color emissionCurrent_Material();

    // Snaps: the target becomes the present value.
    void SetInstantCanvasGroupAlpha();
    void SetInstantImageColor();
    void SetInstantLightColor();
    void SetInstantLightIntensity();
    void SetInstantScale();
    void SetInstantPos();
    void SetInstantRot();
    void SetInstantColor();
    void SetInstantEmission();
    // Moves only the target; emissionCurrent is untouched, so the glow eases back instead of
    // jumping.
    void ResetEmission() { emissionTarget = emissionDefault; }

    // Hands out a reference: adding or removing entries through it changes the vector itself, not
    // a copy.
    std::vector<engine::Material*>& GetMaterialsArray();
    void SetMaterialsArray();
    void SetMaterialsArray(std::vector<engine::Material*> array);

    void Awake() override;
    void Update() override;

private:
    // Raw pointers, so destroying the vector frees no material.
    std::vector<engine::Material*> materials_;  // assets: live for the run
    bool materialsFetched_ = false;
    bool forceUpdate = true;
};

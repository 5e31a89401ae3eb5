/*
 * Eases light, graphic, transform, material and canvas values toward their targets, each behind
 * its own control flag. Most values are read back from the component they belong to, so outside
 * changes are picked up as the new starting point. Material colour and emission are instead
 * tracked in colorCurrent and emissionCurrent, and written only when they change or forceUpdate is
 * set. The SetInstant methods align targets with current values, which stops the easing where it
 * stands.
 */
#include "framework/simple_lerper.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

using engine::Color;
using engine::Time;
using engine::Vector3;

namespace {
const char* const kEmission = "_EmissionColor";
}

void SimpleLerper::Awake() {
    light = GetComponent<engine::Light>();
    renderer = GetComponent<engine::Renderer>();
    graphic = GetComponent<engine::Graphic>();
    cGroup = GetComponent<engine::CanvasGroup>();
    // Makes the first Update write the material colours even if they already equal their targets.
    forceUpdate = true;
    // Needs the renderer found above, since it reads the emission from its materials.
    if (instantEmissionOnAwake) SetInstantEmission();
    if (instantLocalScale) localScaleTarget = transform().localScale;
}

void SimpleLerper::Update() {
    const float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!enabled()) return;

    // Each frame covers a share of the remaining distance, so the value slows as it nears the
    // target: speed 5 at 0.02 seconds gives 0.1, taking 0 toward 1 as 0.1, then 0.19.
    if (lightColorControl && light) light->color = Color::Lerp(light->color, lightColorTarget, lightColorSpeed * dt);
    if (imageColorControl && graphic) graphic->color = Color::Lerp(graphic->color, imageColorTarget, imageColorSpeed * dt);
    if (lightIntensityControl && light)
        light->intensity = engine::Mathf::Lerp(light->intensity, lightIntensityTarget, lightIntensitySpeed * dt);

    if (localScaleControl) {
        Vector3 wobble = sineScaleControl ? sineScaleAmp * std::sin(Time::time * sineScaleFreq) : Vector3{0, 0, 0};
        // The wobble shifts a local copy of the target, so localScaleTarget stays the centre of
        // the swing and the scale follows the sine with a lag.
        Vector3 target = localScaleTarget + wobble;
        Vector3& s = transform().localScale;
        const float k = localScaleSpeed * dt;
        s = {engine::Mathf::Lerp(s.x, target.x, k), engine::Mathf::Lerp(s.y, target.y, k), engine::Mathf::Lerp(s.z, target.z, k)};
        // One axis at 0.01 or less is enough to hide the renderer; it shows again once all three
        // are above that.
        if (renderer && localScaleRenderCulling) renderer->SetEnabled(s.x > 0.01f && s.y > 0.01f && s.z > 0.01f);
    }

    if (posControl) {
        // posTarget is read as a world or a local position depending on this flag, so switching it
        // changes what the same numbers mean.
        if (useWorldPos) {
            transform().SetPosition(Vector3::Lerp(transform().position(), posTarget, posSpeed * dt));
        } else {
            transform().localPosition = Vector3::Lerp(transform().localPosition, posTarget, posSpeed * dt);
        }
    }

    if (rotControl) {
        if (useWorldRot) {
            transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), rotTarget, rotSpeed * dt));
        } else {
            transform().localRotation = engine::Quaternion::Slerp(transform().localRotation, rotTarget, rotSpeed * dt);
        }
    }

    if (colorControl && renderer) {
        Color before = colorCurrent;
        colorCurrent = Color::Lerp(colorCurrent, colorTarget, colorSpeed * dt);
        // Skips the material write once the colour has settled, unless a write was requested.
        if (!(before == colorCurrent) || forceUpdate) renderer->material()->SetColor("_Color", colorCurrent);
    }

    if (emissionControl && renderer) {
        Color before = emissionCurrent;
        emissionCurrent = Color::Lerp(emissionCurrent, emissionTarget, emissionSpeed * dt);
        auto& mats = GetMaterialsArray();
        // An index outside the list writes nothing, though emissionCurrent has already moved on.
        if ((!(before == emissionCurrent) || forceUpdate) && emissionControlIndex >= 0 &&
            emissionControlIndex < static_cast<int>(mats.size())) {
            mats[emissionControlIndex]->SetColor(kEmission, emissionCurrent);
            // Hands the whole list back to the renderer after the change.
            SetMaterialsArray();
        }
    }

    // Canvas alpha always runs on scaled time, whatever unscaledTime says.
    if (canvasGroupControl && cGroup)
        cGroup->alpha = engine::Mathf::Lerp(cGroup->alpha, canvasGroupTarget, Time::deltaTime * canvasGroupSpeed);

    if (positionShakerControl) {
        // Decays linearly and stops at 0, with positionShakerMax as the upper limit.
        positionShakerIntensity =
            engine::Mathf::Clamp(positionShakerIntensity - Time::deltaTime * positionShakerDecay, 0.f, positionShakerMax);
        // The intensity is multiplied in twice, so the shake fades faster than the value itself: 1
        // reaches up to 1 unit, 0.5 only 0.25. It runs after the position easing, which therefore
        // starts from the shaken place in the next frame.
        transform().localPosition += engine::Random::insideUnitSphere() * positionShakerIntensity * positionShakerIntensity;
    }
    // Cleared only after both material blocks have seen it. While disabled, Update returns
    // earlier, so a pending request is kept.
    forceUpdate = false;
}

// This getter and those below return a neutral value, 0 or white, when their component is absent.
float SimpleLerper::canvasGroupCurrent() const { return cGroup ? cGroup->alpha : 0; }
void SimpleLerper::SetCanvasGroupCurrent(float alpha) {
    if (cGroup) cGroup->alpha = alpha;
}
Color SimpleLerper::imageColorCurrent() const { return graphic ? graphic->color : Color::white; }
Color SimpleLerper::lightColorCurrent() const { return light ? light->color : Color::white; }
float SimpleLerper::lightIntensityCurrent() const { return light ? light->intensity : 0; }
// Uses the same space as Update does for posTarget, so the result can be assigned to it directly.
Vector3 SimpleLerper::posCurrent() const { return useWorldPos ? transform().position() : transform().localPosition; }
engine::Quaternion SimpleLerper::rotCurrent() const { return useWorldRot ? transform().rotation() : transform().localRotation; }

Color SimpleLerper::colorCurrent_Material() const {
    auto* r = renderer.get();
    return r ? r->material()->GetColor("_Color") : Color::white;
}

Color SimpleLerper::emissionCurrent_Material() {
    auto& mats = GetMaterialsArray();
    // Also covers an empty list, as when there is no renderer and no array has been supplied.
    if (emissionControlIndex < 0 || emissionControlIndex >= static_cast<int>(mats.size())) return Color::black;
    return mats[emissionControlIndex]->GetColor(kEmission);
}

// Moves the target to the current value, not the other way round: a fade at 0.3 heading for 1
// stays at 0.3.
void SimpleLerper::SetInstantCanvasGroupAlpha() { canvasGroupTarget = canvasGroupCurrent(); }
void SimpleLerper::SetInstantImageColor() { imageColorTarget = imageColorCurrent(); }
void SimpleLerper::SetInstantLightColor() { lightColorTarget = lightColorCurrent(); }
void SimpleLerper::SetInstantLightIntensity() { lightIntensityTarget = lightIntensityCurrent(); }
void SimpleLerper::SetInstantScale() { localScaleTarget = transform().localScale; }
void SimpleLerper::SetInstantPos() { posTarget = posCurrent(); }
void SimpleLerper::SetInstantRot() { rotTarget = rotCurrent(); }

void SimpleLerper::SetInstantColor() {
    // Both ends take the material's colour, so a colour set on it from outside is adopted instead
    // of being eased away.
    colorCurrent = colorTarget = colorCurrent_Material();
    forceUpdate = true;
}

void SimpleLerper::SetInstantEmission() {
    // emissionDefault is overwritten too, so it holds the emission read by the latest call.
    emissionTarget = emissionCurrent = emissionDefault = emissionCurrent_Material();
    forceUpdate = true;
}

std::vector<engine::Material*>& SimpleLerper::GetMaterialsArray() {
    // Fetched once and then reused, so later changes to the renderer's own list are not seen here.
    // Without a renderer the flag stays false and the next call tries again.
    if (!materialsFetched_ && renderer) {
        materials_ = renderer->materials();
        materialsFetched_ = true;
    }
    return materials_;
}

void SimpleLerper::SetMaterialsArray() {
    // Looks the renderer up again in case this is called before Awake or the component was added
    // later.
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    if (renderer) renderer->SetMaterials(materials_);
}

void SimpleLerper::SetMaterialsArray(std::vector<engine::Material*> array) {
    materials_ = std::move(array);
    // Marks the list as fetched, or the next GetMaterialsArray could replace the supplied one with
    // the renderer's.
    materialsFetched_ = true;
    SetMaterialsArray();
}

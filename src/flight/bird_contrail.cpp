/*
 * Keeps a trail hidden until a start delay has run, then eases its width and colour between a soft
 * look and a glow. Awake has to read the material's colour before overwriting it, because that
 * colour becomes the glow target.
 */
#include "flight/bird_contrail.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"

using engine::Color;
using engine::Mathf;
using engine::Time;

void BirdContrail::SetContrailActive() { glowTimer = 0.2f; }

void BirdContrail::TurnOn() {
    trail->SetEnabled(true);
    turnOff = false;
}

void BirdContrail::TurnOff() {
    trail->SetEnabled(false);
    turnOff = true;
}

void BirdContrail::Awake() {
    if (!trail) trail = GetComponent<engine::TrailRenderer>();
    baseColor = Color::white * 0.5f;
    engine::Material* material = trail->material();
    glowColor = material->color();
    _startColor = Color{1, 1, 1, 0};
    material->SetColor(_startColor);
    _lifeTimmer = 0;
    TurnOff();
}

void BirdContrail::Update() {
    const float dt = Time::deltaTime;
    if (_lifeTimmer < _startDurration) {
        _lifeTimmer += dt;
        // Runs on the one frame that crosses the delay, so a later TurnOff holds, while one made
        // during the delay is undone.
        if (_lifeTimmer >= _startDurration) TurnOn();
    }
    if (_lifeTimmer < _startDurration || turnOff) return;

    // Reached only past the return above, so a glow requested while the trail is hidden keeps its
    // full time.
    glowTimer -= dt;
    const bool glowing = glowTimer > 0;
    const Color targetColor = glowing ? glowColor : baseColor;
    const float targetWidth = glowing ? 0.4f : 0.2f;
    engine::TrailRenderer& t = *trail;
    t.widthMultiplier = Mathf::Lerp(t.widthMultiplier, targetWidth, dt * 4);
    engine::Material* material = t.material();
    material->SetColor(Color::Lerp(material->color(), targetColor, dt * 4));
}

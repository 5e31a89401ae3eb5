#pragma once
// BirdContrail: the body trail of a chased bird. Hidden for its first seconds, then a soft trail
// that glows brighter and wider for a moment on demand.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/render/trail_renderer.h"

class BirdContrail : public engine::Behaviour {
public:
    float glowTimer = 0;
    engine::Color baseColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color glowColor = engine::Color::white;  // the trail material's colour when created
    engine::Color _startColor{1, 1, 1, 0};
    float _startDurration = 3;
    float _lifeTimmer = 0;
    bool turnOff = false;
    engine::Ref<engine::TrailRenderer> trail;  // on the same object when not set

    // Glow for the next 0.2 s.
    void SetContrailActive();
    void TurnOn();
    void TurnOff();

    void Awake() override;
    void Update() override;
};

/*
 * A contrail is switched by a flag alone; LateUpdate eases the width toward it and flips the trail
 * renderer near either end. Update moves the points already laid down, while LateUpdate moves the
 * object that lays new ones. The controller passes one switch on to the contrails it gathered at
 * creation, and still reaches them after they have left its hierarchy.
 */
#include "flight/wingtip_contrail.h"

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void WingtipContrail::SetContrailsActive(bool active) {
    // The trail itself switches in LateUpdate, once the width has eased to match.
    emitting = active;
}

void WingtipContrail::Awake() {
    if (!trailRender) trailRender = GetComponent<engine::TrailRenderer>();
    // Starts at no width, so a contrail switched on grows in from nothing.
    trailRender->widthMultiplier = 0;
}

void WingtipContrail::Start() {
    followTarget = transform().parent();
    transform().SetParent(nullptr, true);
    // Detaching in place keeps the world scale, so the scale inherited from the bird is dropped
    // here.
    transform().localScale = Vector3::one;
}

void WingtipContrail::Update() {
    const float dt = Time::deltaTime;
    engine::TrailRenderer& trail = *trailRender;
    for (int i = 0, n = trail.positionCount(); i < n; ++i) {
        const Vector3 p = trail.GetPosition(i);
        const Vector3 h = p * 0.5f;
        // The noise depends on the point's own position, so neighbouring points drift alike and
        // the ribbon bends smoothly.
        const Vector3 drift = Vector3{Mathf::PerlinNoise(h.x, h.x), Mathf::PerlinNoise(h.y, h.y) * 0.5f,
                                      Mathf::PerlinNoise(h.z, h.z) * 0.5f} -
                              Vector3{0.5f, 0.5f, 0.5f};
        trail.SetPosition(i, p + drift * (dt * 2));
    }
}

void WingtipContrail::LateUpdate() {
    const float dt = Time::deltaTime;
    engine::TrailRenderer& trail = *trailRender;
    // The wing this contrail followed is gone: let the ribbon fade out, then go too.
    const bool orphaned = !followTarget;
    if (orphaned) emitting = false;

    trail.widthMultiplier = Mathf::Lerp(trail.widthMultiplier, emitting ? width : 0.0f, dt * 3);
    // The easing only nears its goal, hence the 0.01 margins: with width 0.05 the trail starts
    // above 0.04 and stops below 0.01.
    if (trail.widthMultiplier < 0.01f && !emitting) trail.emitting = false;
    if (trail.widthMultiplier > width - 0.01f && emitting) trail.emitting = true;

    if (orphaned) {
        if (trail.widthMultiplier < 0.01f) engine::Destroy(&gameObject());
        return;
    }
    transform().SetPosition(Vector3::Lerp(transform().position(), followTarget->position(), dt * 20));
}

void WingtipContrailController::Awake() {
    contrails.clear();
    for (WingtipContrail* c : GetComponentsInChildren<WingtipContrail>(true)) contrails.emplace_back(c);
}

void WingtipContrailController::SetContrailsActive(bool active) {
    if (_smallParticles) _smallParticles->SetActive(active);
    // A contrail destroys itself once its wing is gone, so entries can be empty.
    for (auto& c : contrails)
        if (c) c->SetContrailsActive(active);
}

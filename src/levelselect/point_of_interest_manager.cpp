/*
 * Markers join a shared list in Awake and leave it in OnDestroy, while the manager walks that list
 * to pulse them or to pick one by direction. A pulse starts one delayed routine for each live
 * marker; when its wait ends, the marker is reset and activated, and its own Update grows and
 * fades it.
 */
#include "levelselect/point_of_interest_manager.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

using engine::Vector3;

void OverviewInterestPoint::Awake() { list->emplace_back(this); }

void OverviewInterestPoint::OnDestroy() {
    auto& points = list.get();
    // References that have already expired are swept out in the same pass.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [this](const engine::Ref<OverviewInterestPoint>& p) { return !p || p.get() == this; }),
                 points.end());
}

// Hidden only after Awake has put the marker in the list, where it stays while inactive, so the
// manager can still pulse it.
void OverviewInterestPoint::Start() { gameObject().SetActive(false); }

void OverviewInterestPoint::Pulse() {
    if (scalar) scalar->transform().localScale = Vector3::zero;
    if (render) render->material()->SetColor(engine::Color::white);
    gameObject().SetActive(true);
}

void OverviewInterestPoint::Update() {
    const float k = engine::Time::deltaTime * 4;
    if (!scalar) return;
    Vector3& scale = scalar->transform().localScale;
    scale = Vector3::Lerp(scale, Vector3::one, k);
    // The fade waits until the marker has some size. With frames of 0.05 s, k is 0.2 and the scale
    // goes 0.2, 0.36, so fading starts on the second frame.
    if (scale.x > 0.3f && render) {
        engine::Material* material = render->material();
        material->SetColor(engine::Color::Lerp(material->color(), engine::Color{1, 1, 1, 0}, k));
    }
}

void PointOfInterestManager::Awake() {
    // The first manager keeps the role; a later one destroys its own object.
    if (main.get()) {
        engine::Destroy(&gameObject());
        return;
    }
    main = this;
}

void PointOfInterestManager::Pulse(const Vector3& origin) {
    // A marker 200 units away pulses after 1 s. The routines belong to the manager, which lets
    // ClearAll stop them.
    for (const auto& point : OverviewInterestPoint::list.get())
        if (point) StartRoutine(PulseAfter(point, Vector3::Distance(point->transform().position(), origin) * 0.005f));
}

engine::Routine PointOfInterestManager::PulseAfter(engine::Ref<OverviewInterestPoint> point, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The marker may have been destroyed during the wait.
    if (point) point->Pulse();
}

OverviewInterestPoint* PointOfInterestManager::ClosestDot(const Vector3& origin, const Vector3& forward) const {
    const Vector3 along = forward.normalized();
    OverviewInterestPoint* closest = nullptr;
    // Dots of unit vectors stay within -1 to 1, so even a marker straight behind beats this start
    // value. On a tie the earlier marker stays.
    float best = -10;
    for (const auto& point : OverviewInterestPoint::list.get()) {
        if (!point) continue;
        const float dot = Vector3::Dot((point->transform().position() - origin).normalized(), along);
        if (dot > best) best = dot, closest = point.get();
    }
    return closest;
}

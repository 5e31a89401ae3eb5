/*
 * Lays and moves a trail of marker objects behind a flying bird. Start drops the whole chain on
 * one spot, so it stretches out only as the bird flies, one place at each shift in LateUpdate. The
 * order of `behinds` is the order along the trail, newest place first, and GetAssistTargetPosition
 * searches the same list. `rollingTimer` runs down here, and a shift made while it is above 0
 * marks the chain as rolled.
 */
#include "chase/chased_bird_behind.h"

#include <algorithm>

#include "chase/chase_host_calls.h"
#include "chase/chased_bird.h"
#include "flight/bird_behind_sphere.h"
#include "platform/core/prefab.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

using engine::Vector3;

void ChasedBirdBehind::Start() {
    const std::string name = (chasedBird ? chasedBird->gameObject().name : gameObject().name) + " Contrail";
    const Vector3 at = transform().position();
    behinds.clear();
    // A negative resolution would turn into a huge size_t, so it is cut to 0; the loop then makes
    // no markers.
    behinds.reserve(static_cast<size_t>(std::max(resolution, 0)));
    for (int i = 0; i < resolution; ++i) {
        BirdBehindSphere* marker = nullptr;
        if (behindTemplate) {
            engine::GameObject* copy = engine::Instantiate(*behindTemplate);
            marker = copy ? copy->GetComponent<BirdBehindSphere>() : nullptr;
        }
        if (!marker) marker = engine::GameObject::Create(name)->AddComponent<BirdBehindSphere>();
        marker->bird = this;
        marker->transform().SetPosition(at);
        behinds.emplace_back(marker);
    }
    // The chain starts where the markers are, not at the world's origin.
    lastPosition = at;
}

void ChasedBirdBehind::SetActive(bool active) {
    // The markers are root objects, so hiding the trail's own object would not reach them.
    for (auto& marker : behinds)
        if (marker) marker->SetEnabled(active);
    gameObject().SetActive(active);
}

Vector3 ChasedBirdBehind::GetAssistTargetPosition(const Vector3& currentPos, const Vector3&) const {
    Vector3 best = currentPos;
    // This is a squared distance: markers beyond about 3162 units are ignored.
    float bestDistance = 9999999;
    for (const auto& marker : behinds) {
        BirdBehindSphere* m = marker.get();
        if (!m) continue;
        const Vector3 p = m->transform().position();
        const float d = (p - currentPos).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void ChasedBirdBehind::LateUpdate() {
    if (rollingTimer > 0 && rollingTimer < 0.3f) chase_host::DeactivateMenus();
    rollingTimer -= engine::Time::deltaTime;
    const Vector3 here = transform().position();
    // At most one shift a frame: with a radius of 1, a frame that covers 2 units leaves one gap of
    // 2, not four markers.
    if (Vector3::Distance(here, lastPosition) <= behindRadius * 0.5f) return;
    // Every marker takes the place of the one before it, the first the last drop point.
    const bool roll = rollingTimer > 0;
    Vector3 carried = lastPosition;
    for (auto& ref : behinds) {
        BirdBehindSphere* marker = ref.get();
        if (!marker) continue;
        engine::Transform& t = marker->transform();
        const Vector3 was = t.localPosition;  // a root object: local is world
        t.localPosition = carried;
        marker->isRoll = roll;
        carried = was;
    }
    lastPosition = here;
}

void ChasedBirdBehind::OnDestroy() {
    for (auto& marker : behinds)
        if (marker) engine::Destroy(&marker->gameObject());
}

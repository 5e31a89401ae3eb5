/*
 * Markers enter a shared list when they wake and leave it when destroyed, and the culling system
 * walks that list to switch their objects.
 */
#include "render/simple_distance_culling.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/transform.h"

void SimpleDistanceCulling::Awake() { cullingList->push_back(engine::Ref<SimpleDistanceCulling>(this)); }

void SimpleDistanceCulling::OnDestroy() {
    // Also sweeps out references whose marker is already gone.
    std::erase_if(cullingList.get(), [this](const engine::Ref<SimpleDistanceCulling>& m) {
        return !m || m.get() == this;
    });
}

void SimpleCullingSystem::Update() {
    if (engine::Time::frameCount % 5 != 0) return;
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().forward();
    auto& list = SimpleDistanceCulling::cullingList.get();
    // By index: switching a marker on for the first time wakes it, and a waking marker joins the list.
    for (size_t i = 0; i < list.size(); ++i) {
        SimpleDistanceCulling* marker = list[i].get();
        if (!marker) continue;
        // With the defaults, a marker 500 straight ahead is 325 from this point and is on; one 300
        // behind is 475 away and is off.
        const engine::Vector3 from = origin + forward * marker->distanceBias;
        const float d = engine::Vector3::Distance(marker->transform().position(), from);
        const bool near = d < marker->cullingDist;
        engine::GameObject& go = marker->gameObject();
        // Calls SetActive only when the state changes.
        if (go.activeSelf() != near) go.SetActive(near);
    }
}

#pragma once
// SimpleDistanceCulling: a marker that SimpleCullingSystem switches on near the point ahead of the
// system's object and off far from it. Markers stay listed while switched off, so they come back.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/class_wide.h"
#include "platform/core/ref.h"

class SimpleDistanceCulling : public engine::Behaviour {
public:
    // Every marker created and not yet destroyed, in creation order.
    static inline engine::ClassWide<std::vector<engine::Ref<SimpleDistanceCulling>>> cullingList{};

    float cullingDist = 400;
    // How far ahead of the system's object the distance is measured from.
    float distanceBias = 175;

    void Awake() override;
    void OnDestroy() override;
};

// Every fifth frame, sets each marker's object active exactly when it lies nearer than its
// cullingDist to this object's position + forward × the marker's distanceBias.
class SimpleCullingSystem : public engine::Behaviour {
public:
    void Update() override;
};

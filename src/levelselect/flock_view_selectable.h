#pragma once
// FlockViewSelectable: one collected bird standing in the flock viewer — its close-up camera, its
// kind, and now and then (every 3 to 5 s, one time in five) a glide of its wings.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class BirdData;
namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

class FlockViewSelectable : public engine::Behaviour {
public:
    static constexpr const char* kGlideTrigger = "RandomGlideTrigger";

    engine::Ref<engine::VirtualCamera> cam;
    BirdData* birdData = nullptr;
    engine::Ref<engine::Animator> animator;  // the first one below, found before the first frame
    bool overrideDof = false;
    float dofDistance = 2;
    float dofAperture = 5;

    void Start() override;

private:
    engine::Routine RandomGlides();
};

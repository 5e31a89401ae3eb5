#pragma once
// TrackedUI: keeps a UI image 50 pixels above where a 3-D object appears on screen.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

class TrackedUI : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _tracked3DObject;
    engine::Ref<engine::Image> _Image;

    void Update() override;
};

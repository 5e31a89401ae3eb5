#pragma once
// CollectableBirdIcon: a small bird picture with a "collected" tick and a "flocked" mark.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

class CollectableBirdIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> birdImg;
    engine::Ref<engine::Image> checkImg;
    engine::Ref<engine::Image> flockedImg;

    // The image's sprite name (a bird kind's icon).
    void SetBirdIcon(const std::string& sprite);
    void SetIsCollected(bool collected);
    void SetIsFlocked(bool flocked);
};

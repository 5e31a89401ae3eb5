#pragma once
// SkyboxLerp: blends the scene's sky between a clear and a storm sky. It draws with its own copy
// of the scene's skybox (made when it wakes), so the sky assets themselves never change.
#include "platform/core/behaviour.h"

namespace engine {
class Material;
}

class SkyboxLerp : public engine::Behaviour {
public:
    engine::Material* currentMat = nullptr;  // the live sky
    engine::Material* mat1 = nullptr;        // clear
    engine::Material* mat2 = nullptr;        // storm

    // The live sky = mat1 blended toward mat2 by t (0..1), and it becomes the scene's skybox.
    // Without both skies the live one keeps its colours.
    void ApplyBlend(float t);

    void Awake() override;

private:
    void CopySceneSky();
};

#pragma once
// SetShaderRenderOrder: gives the renderer on its object its own material instance drawn in
// another render queue (e.g. to draw one transparent layer over another).
#include "platform/core/behaviour.h"

class SetShaderRenderOrder : public engine::Behaviour {
public:
    int renderQueueToSet = 2000;

    void Start() override;
};

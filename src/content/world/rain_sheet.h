#pragma once
// The rain sheet the rain overlay draws close around the camera: thin, upright streaks on a
// ring of cylinders about the origin, repeating every kPeriod metres in height so that
// RainSheetScroll can slide it down for ever without a seam.
#include "platform/core/behaviour.h"

namespace engine {
class Mesh;
}

namespace content::world {

// The sheet's mesh asset ("World/Rain/Sheet"), made on first use: vertex colours white with the
// streaks' own see-through fade, to be drawn with a transparent unlit material.
engine::Mesh* RainSheetMesh();

// Slides its object down through one period of the sheet and back, over and over, at `speed`
// metres per second of game time (its local position, along its parent's up).
class RainSheetScroll : public engine::Behaviour {
public:
    static constexpr float kPeriod = 1.6f;
    float speed = 11;

    void Update() override;

private:
    float offset_ = 0;
};

}  // namespace content::world

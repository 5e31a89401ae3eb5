#pragma once
// The meshes of one bird model, built from its shape and colours (bird_model.cpp assembles them).
#include "content/birds/bird_shapes.h"
#include "content/birds/low_poly_mesh.h"
#include "platform/math/color.h"

namespace content::birds {

struct BirdColors {
    engine::Color body, wing, accent;
};

// Each in its part's own space: the body around its centre, the head around its centre, the beak
// from its base forward, the tail from its root backward, a wing panel from its joint outward
// along -x (left) or +x (right), the feet hanging from the hip.
LowPolyMesh BodyMesh(const BirdShape& s, const BirdColors& c);
LowPolyMesh HeadMesh(const BirdShape& s, const BirdColors& c);
LowPolyMesh BeakMesh(const BirdShape& s, const BirdColors& c);
LowPolyMesh TailMesh(const BirdShape& s, const BirdColors& c);
LowPolyMesh InnerWingMesh(const BirdShape& s, const BirdColors& c, bool right);
LowPolyMesh OuterWingMesh(const BirdShape& s, const BirdColors& c, bool right);
LowPolyMesh FeetMesh(const BirdShape& s, const BirdColors& c);

}  // namespace content::birds

#pragma once
// A bird kind's icon: a perched side portrait drawn from the same proportions as its 3-D model
// (content/birds/bird_shapes.h) in the kind's body, wing and accent colours, with a light
// sticker outline so that dark birds read on dark cards.
#include "content/birds/bird_shapes.h"
#include "content/icons/painter.h"

namespace content::icons {

struct BirdPalette {
    Color body, wing, accent;
};

// Paints the bird over whatever `painter` holds, facing right, fitted to the square.
void PaintBird(Painter& painter, const birds::BirdShape& shape, const BirdPalette& colors);

}  // namespace content::icons

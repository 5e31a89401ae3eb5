#pragma once
// Shadow: a drop shadow under the Text on the same object, so labels that float over the moving
// 3-D course stay readable. Drawn as the same glyphs, offset and in effectColor (faded with the
// text by its canvas groups).
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace engine {

class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    // Offset in canvas units (y up): the default drops it to the lower right.
    Vector2 effectDistance{3, -3};
};

}  // namespace engine

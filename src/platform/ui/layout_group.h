#pragma once
// LayoutGroup: lines up the active children of its rect along one axis, centred as a block, so
// a row that shows only some of its slots stays centred. Children keep their own sizes; the
// group places their anchoredPosition (anchors and pivot are set to the centre) every LateUpdate,
// after game code has switched slots on or off, and before the frame is drawn.
#include "platform/core/behaviour.h"

namespace engine {

class LayoutGroup : public Behaviour {
public:
    // Horizontal rows run left to right, vertical columns top to bottom.
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Horizontal;
    // Gap between neighbours, in the rect's units.
    float spacing = 0;

    // Places the children now (LateUpdate calls this).
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine

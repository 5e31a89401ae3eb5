// The flock counter on the persistent host: its own canvas, under the menus (sorting 700), with
// one label at the top of the screen.
//
//   FlockCounterCanvas
//     FlockCounter       BirdFlockCounter
//       FlockCounterText the label, "<count> / <needed>" (empty outside free-flight levels)
#include "content/ui_kit.h"
#include "flock/bird_flock_counter.h"
#include "platform/core/game_object.h"
#include "platform/ui/shadow.h"

namespace content {

void AddFlockCounter(engine::GameObject& hostRoot) {
    auto* canvas = ui::Canvas(&hostRoot.transform(), "FlockCounterCanvas", 700);
    auto* rect = ui::Rect(&canvas->transform(), "FlockCounter", {0.5f, 1}, {0.5f, 1}, {0, -170}, {600, 140});
    auto* counter = rect->gameObject().AddComponent<BirdFlockCounter>();
    auto* label = ui::Label(ui::FullRect(&rect->transform(), "FlockCounterText"), "", 96);
    label->raycastTarget = false;
    label->fontStyle = engine::FontStyle::Bold;
    // It floats over the course: a shadow keeps it readable on a bright sky.
    label->gameObject().AddComponent<engine::Shadow>()->effectDistance = {5, -5};
    counter->counterText = label;
}

}  // namespace content

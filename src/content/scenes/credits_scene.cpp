// The credits scene: it moves on by itself until the credits scroller joins.
#include "content/scenes/scenes.h"

namespace content {

void BuildCreditsScene(engine::Scene scene) { BuildCutsceneScene(scene, 8); }

}  // namespace content

// The title scene. Its menu joins with the menus.
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"

namespace content {

void BuildTitleScene(engine::Scene) {
    AddSceneBasics();
    AddMainCamera({0, 3, -12}, {0, 2, 0});
}

}  // namespace content

#include "content/content.h"

namespace content {

void RegisterGame() {
    // Scenes join the build list here as the game grows.
}

}  // namespace content

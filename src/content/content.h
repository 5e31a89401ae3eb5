#pragma once
// The game's content: every scene in the build list, templates and data assets.
namespace content {

// Registers the build list and the run-wide assets into the current engine World.
void RegisterGame();

}  // namespace content

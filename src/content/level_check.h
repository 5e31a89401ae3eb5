#pragma once
// The level author's check: one course file (and its assets/levels.json entry, when the file's
// name is a listed scene) read and checked as the game would load it, without starting the game.
#include <string>
#include <vector>

namespace content {

// Each problem found goes into `messages` as "<file>: <JSON path>: <problem>"; true when none.
// Needs a World (the bird kinds are registered into it).
bool CheckLevelFile(const std::string& path, std::vector<std::string>& messages);

}  // namespace content

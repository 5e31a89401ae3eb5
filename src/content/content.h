#pragma once
// The game's content: every scene in the build list, templates and data assets.
#include <string>

namespace content {

// Registers the run-wide assets (bird kinds, level descriptors, the host template, audio) and the
// build list into the current engine World. False, with `error` naming the file and entry, when
// the data files are missing or malformed.
bool RegisterGame(std::string& error);

// The persistent host template (registered by RegisterGame).
const char* const kHostPrefab = "ZorlanHost";

}  // namespace content

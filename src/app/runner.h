#pragma once
#include "app/options.h"

namespace app {

// Builds the engine world, loads the content and runs the frame loop. Returns the exit status.
int Run(const Options& options);

}  // namespace app

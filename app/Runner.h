#pragma once
// Runs the game for one command line: builds the engine, registers the scenes,
// starts the first scene and loops frames until the run's end.

#include "app/CommandLine.h"

namespace app {

// Returns the process exit status.
int run(const Options& options);

}  // namespace app

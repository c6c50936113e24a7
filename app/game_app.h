// GameApp: sets up the engine, the store and the scenes from the command line and runs the frame
// loop. Tests start the game headless through it; a run ends by resetting the game's statics and
// the engine's singletons, so the next run in the same process starts as the first did.
#pragma once

#include "app/command_line.h"

#include <functional>

// Returns the process exit code. `afterEachFrame`, when given, runs after every frame (tests
// script touches through it) and stops the game by returning false.
int RunGame(const CommandLine& options, const std::function<bool()>& afterEachFrame = {});

// GameApp: sets up the engine, the store and the scenes from the command line and runs the frame
// loop. Tests start the game headless through it.
#pragma once

#include "app/command_line.h"

// Returns the process exit code.
int RunGame(const CommandLine& options);

// ResetEngineState: every engine singleton back to its value at program start (paths, resource
// root, templates, clock, layer names, queued work, screen, input, render settings, the current
// store). The app calls it between two runs of the game in one process and from test fixtures.
// The log stays as it is: it belongs to whoever hosts the process, so it has its own Log::Reset.
#pragma once

void ResetEngineState();

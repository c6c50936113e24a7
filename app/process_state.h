// The one reset of the process's state: every static of the game's subsystems and every engine
// singleton back to its value at program start. RunGame calls ResetGameState when a run ends, so
// that a second run in the same process starts as the first did; test fixtures call
// ResetProcessState before and after each test instead of resetting globals by name.
//
// A new static: give its class a `static void Reset()` that restores it (beside the class's
// other statics), call that from its subsystem's Reset<Subsystem>State(), and a new subsystem
// state function from ResetGameState. tests/app/process_state_test.cpp fails, naming the file
// and variable, when a static of the game is not restored by a Reset reached from here.
#pragma once

// Everything but the log, which belongs to whoever hosts the run (main, a test, a benchmark).
void ResetGameState();
// ResetGameState and the log (off, writing to standard error).
void ResetProcessState();

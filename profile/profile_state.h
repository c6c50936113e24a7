// ResetProfileState: every static of profile/ back to its value at program start. The app's
// process-state reset calls it; a class that gains a static adds its Reset here.
#pragma once

void ResetProfileState();

// ResetOnlineState: every static of online/ back to its value at program start. The app's
// process-state reset calls it; a class that gains a static adds its Reset here.
#pragma once

void ResetOnlineState();

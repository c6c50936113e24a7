// The user interface's statics back to their values at program start (see app/process_state.h).
#pragma once

void ResetUiState();

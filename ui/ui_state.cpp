#include "ui/ui_state.h"

#include "ui/layout/orientation.h"

void ResetUiState() { Orientation::Reset(); }

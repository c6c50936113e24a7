#include "creator/creator_state.h"

void ResetCreatorState() {}

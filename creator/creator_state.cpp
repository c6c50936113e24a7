#include "creator/creator_state.h"

#include "creator/registry/hill_creator_variables_storage.h"

void ResetCreatorState() { HillCreatorVariablesStorage::Reset(); }

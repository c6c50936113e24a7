#include "creator/creator_state.h"

#include "creator/manager/creator_view_state.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "creator/registry/hill_creator_variables_storage.h"

void ResetCreatorState() {
    CreatorViewState::Reset();
    HillCreatorVariablesStorage::Reset();
    MultiSelectToolManager::Reset();
}

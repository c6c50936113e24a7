#include "creator/creator_state.h"

#include "creator/manager/creator_view_state.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "creator/shaper/mrm_tool_manager.h"

void ResetCreatorState() {
    CreatorViewState::Reset();
    HillCreatorVariablesStorage::Reset();
    MeshRuntimeManipulation::Reset();
    MRMToolManager::Reset();
}

#include "creator/creator_state.h"

#include "creator/canvases/canvas_links.h"
#include "creator/clipboard/hill_creator_clipboard.h"
#include "creator/manager/creator_view_state.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "creator/telemetry/telemetry.h"

void ResetCreatorState() {
    CanvasLinks::Reset();
    HillCreatorClipboard::Reset();
    CreatorViewState::Reset();
    HillCreatorVariablesStorage::Reset();
    Telemetry::Reset();
    MeshRuntimeManipulation::Reset();
    MRMToolManager::Reset();
    MultiSelectToolManager::Reset();
}

/*
 * Puts the canvas links, view state and variables storage back together through their static Reset
 * functions.
 */
#include "creator/creator_state.h"

#include "creator/canvases/canvas_links.h"
#include "creator/manager/creator_view_state.h"
#include "creator/registry/hill_creator_variables_storage.h"

void ResetCreatorState() {
    CanvasLinks::Reset();
    CreatorViewState::Reset();
    HillCreatorVariablesStorage::Reset();
}

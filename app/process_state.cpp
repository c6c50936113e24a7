/*
 * Restores process-wide state by calling each subsystem's reset in a fixed order, the engine's
 * after all the game's. ResetProcessState clears the log last, so the log's settings still hold
 * while everything else is being reset.
 */
#include "app/process_state.h"

#include "competition/competition_state.h"
#include "creator/creator_state.h"
#include "engine/core/log.h"
#include "engine/engine_state.h"
#include "foundation/foundation_state.h"
#include "hill/hill_state.h"
#include "jumper/jumper_state.h"
#include "online/online_state.h"
#include "presentation/presentation_state.h"
#include "profile/profile_state.h"
#include "terrain/terrain_state.h"
#include "ui/ui_state.h"

void ResetGameState() {
    ResetFoundationState();
    ResetHillState();
    ResetJumperState();
    ResetCompetitionState();
    ResetPresentationState();
    ResetUiState();
    ResetTerrainState();
    ResetCreatorState();
    ResetProfileState();
    ResetOnlineState();
    ResetEngineState();
}

void ResetProcessState() {
    ResetGameState();
    Log::Reset();
}

#include "competition/competition_state.h"

#include "competition/control/result_manager.h"
#include "competition/control/scores_generator.h"
#include "competition/match/competitors_manager.h"

void ResetCompetitionState() {
    CompetitorsManager::Reset();
    ResultManager::Reset();
    ScoresGenerator::Reset();
}

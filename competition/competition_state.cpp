/*
 * Clears the state shared between competitions through four static resets: competitors, results,
 * printed results, then the computer jump generator.
 */
#include "competition/competition_state.h"

#include "competition/control/result_manager.h"
#include "competition/control/scores_generator.h"
#include "competition/match/competitors_manager.h"
#include "competition/printing/results_printer.h"

void ResetCompetitionState() {
    CompetitorsManager::Reset();
    ResultManager::Reset();
    ResultsPrinter::Reset();
    ScoresGenerator::Reset();
}

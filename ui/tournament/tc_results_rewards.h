// TCResultsRewards: what the cup scene's results table reads of the tournament the panel shows:
// its title, competitions, order of the standings, leader and rewards by place.
#pragma once

#include "competition/printing/table_rewards.h"
#include "competition/tournament/custom_tournament_config.h"

TableRewards TCResultsRewards(const CustomTournamentConfig& t);

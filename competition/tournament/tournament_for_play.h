// What the play and the printed results read of a custom tournament, taken from its record: the
// conditions of its current competition (CurrentCustomTournament::conditions, which the online
// services install over their current tournament) and the rewards by place of its tables.
#pragma once

#include "competition/printing/table_rewards.h"
#include "competition/tournament/custom_tournament_config.h"
#include "foundation/games/custom_tournament_conditions.h"

CustomTournamentConditions ConditionsOf(const CustomTournamentConfig& config);
TableRewards RewardsTableOf(const CustomTournamentConfig& config);

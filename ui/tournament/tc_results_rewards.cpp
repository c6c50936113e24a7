/*
 * Picks out of a tournament record the reward settings, name, order and leader that a results
 * table works with; the fields not set here keep the defaults of TableRewards.
 */
#include "ui/tournament/tc_results_rewards.h"

TableRewards TCResultsRewards(const CustomTournamentConfig& t) {
    TableRewards rewards;
    rewards.nameWithSeason = t.GetNameWithSeasonShort();
    rewards.cCount = t.cCount;
    rewards.orderType = t.orderType;
    rewards.leaderUID = t.data.leaderUID;
    rewards.badgesMin = t.data.badgesMin;
    rewards.badgesMax = t.data.badgesMax;
    rewards.coinsRewardsonEnd = t.data.coinsRewardsonEnd;
    rewards.pointsRewardsonEach = t.data.pointsRewardsonEach;
    rewards.coinsRewardsonEach = t.data.coinsRewardsonEach;
    rewards.ratingUpdate = t.data.ratingUpdate;
    return rewards;
}

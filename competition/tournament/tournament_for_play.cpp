/*
 * Gathers what play and the results tables need from a tournament record, joining the creator's
 * settings with the server's state in `data`. Neither function changes the record or checks it.
 */
#include "competition/tournament/tournament_for_play.h"

CustomTournamentConditions ConditionsOf(const CustomTournamentConfig& config) {
    const TCx& d = config.data;
    // Designated initializers must follow the order in which the struct declares its members, here
    // and in RewardsTableOf.
    return {.windAngle = d.windAngle,
            .windStr = d.windStr,
            .seed = d.seed,
            .tid = d.tid,
            .cid = d.cid,
            .trialJumps = config.trialJumps,
            .hid = d.hid,
            .huid = d.huid,
            .attemptsFree = config.attemptsFree,
            .attemptsPaid = config.attemptsPaid};
}

// The name is the composed one, with the season when there is one.
TableRewards RewardsTableOf(const CustomTournamentConfig& config) {
    const TCx& d = config.data;
    return {.nameWithSeason = config.GetNameWithSeasonShort(),
            .cCount = config.cCount,
            .orderType = config.orderType,
            .leaderUID = d.leaderUID,
            .badgesMin = d.badgesMin,
            .badgesMax = d.badgesMax,
            .coinsRewardsonEnd = d.coinsRewardsonEnd,
            .pointsRewardsonEach = d.pointsRewardsonEach,
            .coinsRewardsonEach = d.coinsRewardsonEach,
            .ratingUpdate = d.ratingUpdate};
}

// TableRewards: what a printed table reads of a custom tournament's configuration: its name and
// competitions, the order of its standings, its leader and the rewards by place.
#pragma once

#include <map>
#include <string>

struct TableRewards {
    std::string nameWithSeason;
    int cCount = 0;
    int orderType = 0;  // 0: standings by league points, else by overall score
    std::string leaderUID;
    int badgesMin = 0, badgesMax = -1;
    std::map<int, int> coinsRewardsonEnd;    // place -> coins at the end
    std::map<int, int> pointsRewardsonEach;  // place -> points per competition
    std::map<int, int> coinsRewardsonEach;   // place -> coins per competition
    bool ratingUpdate = false;
};

// The duel player counts: one TAB list by position, a field that is not a number passed over in
// its place.
#include "online/gamedata/duel_players_count_reply.h"

#include "engine/store/store.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Reply = LocalServer::Reply;

using DuelPlayersCountTest = StoreTest;

const std::vector<std::string> Keys = {"World_Cup_players_count", "Duel_players_count0", "Duel_players_count1",
                                       "Duel_players_count2",     "Duel_players_count3", "Duel_players_count4"};

std::vector<int> Stored(const Store& store) {
    std::vector<int> counts;
    for (const std::string& key : Keys) counts.push_back(store.GetInt(key, -1));
    return counts;
}

TEST_F(DuelPlayersCountTest, EachCountGoesUnderItsPosition) {
    struct Case {
        Reply::Record list;
        std::vector<int> stored;  // world cup, slots 0..4; -1 = never stored
    };
    const Case cases[] = {
        {{"12", "3", "0", "5", "1"}, {12, 3, 0, 5, 1, -1}},
        // The world cup count stays as it was; the second field is still slot 0's.
        {{"many", "4", " +2 ", "-1", "7"}, {12, 4, 2, -1, 7, -1}},
        // A sixth field goes under slot 4, which nothing reads.
        {{"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}},
        {{"8", "", "9", "x", "10\n"}, {8, 2, 9, 4, 10, 6}},
    };
    for (const Case& c : cases) {
        StoreDuelPlayersCount(Reply::Lines({c.list}));
        EXPECT_EQ(Stored(*store), c.stored) << Reply::Lines({c.list});
    }
}

TEST_F(DuelPlayersCountTest, AListOfFewerThanFiveCountsChangesNothing) {
    StoreDuelPlayersCount(Reply::Lines({{"12", "3", "0", "5", "1"}}));
    LogCapture log;
    StoreDuelPlayersCount(Reply::Lines({{"20", "30", "40"}}));
    EXPECT_EQ(Stored(*store), (std::vector<int>{12, 3, 0, 5, 1, -1}));
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "DUEL PLAYERS COUNT REPLY REFUSED: 3 counts"));
}

}  // namespace

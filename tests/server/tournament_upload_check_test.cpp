// The server checks an uploaded custom tournament with the game's own reader, rules and price:
// the start against the server's clock, which a test moves, and the total it must be paid.
#include "competition/tournament/custom_tournament_json.h"
#include "server/server_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(TournamentUploadCheck, TheGamesRulesAndPriceRunOnAnUploadAgainstTheServersClock) {
    CustomTournamentConfig form;
    form.startD = "01-01-2031";
    form.startT = "12:00";
    form.playersLimit = 2;
    form.rewardsSingle = {100, 50};
    form.rewardsFinal = {1000};
    form.promoteValue = 200;
    form.cCount = 3;
    std::optional<CustomTournamentConfig> upload = ReadTournamentUpload(WriteTournamentUpload(form));
    ASSERT_TRUE(upload);

    LocalServer::ServerClock clock;
    const int64_t start = 1925035200;  // 1 January 2031, 12:00 UTC
    clock.SetOffset(start - 60 - clock.Now());
    EXPECT_EQ(upload->Validation(true, clock.Now()), "");
    EXPECT_EQ(upload->GetTotalTCCost(), 16650);
    clock.Advance(60);
    EXPECT_EQ(upload->Validation(true, clock.Now()), "ERROR - START DATE/TIME IN PAST");
}

}  // namespace

// The printed results table: its title and order by the view and the game mode, the places and
// row texts, the rewards column, the cup table's paging and the player's pinned row.
#include "competition/printing/results_printer.h"
#include "competition/match/match_model.h"
#include "foundation/games/game_model.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ViewType = ResultManager::ResultsViewType;

// Fixture holding one game and the context that points at it. ResultsPrinter's page, cid and t are
// static members and SetUp does not set them, so a test that depends on them assigns them itself
// before printing.
class ResultsPrinterTest : public StoreTest {
protected:
    // The match gets a single hill, so results go under competition index 0, the one Add fills.
    // The context keeps the address of the game member, not a copy, so a test can change
    // game.gameType or add competitors after SetUp and the next print sees it.
    void SetUp() override {
        StoreTest::SetUp();
        game.gameType = GameMode::TOURNAMENT;
        game.match = std::make_unique<MatchModel>(0);
        game.match->SetHillsIDs({HillPick(DataModel::HillType::BUILT_IN, 0, 0)});
        context.scene = ScenesNumeration::ResultsScene;
        context.game = &game;
    }

    // Adds one competitor with a ready result and returns a pointer that the match still holds.
    // The uid is "uid-" plus the name, which the tests of uids and of the cup leader rely on. The
    // participant kind picks between two constructors with different argument lists; a CPU
    // competitor is Norwegian, which is where the expected "NOR" comes from.
    CompetitorMember* Add(const std::string& name, float length, float score, int points,
                          Participant kind = Participant::CPU) {
        const auto id = static_cast<uint16_t>(game.match->GetPlayersCount() + 1);
        const int number = game.match->GetPlayersCount();
        if (kind == Participant::PLAYER)
            game.match->AddPlayer(CompetitorMember("uid-" + name, number, name, DataModel::Countries::POLAND, kind, 1,
                                                   std::nullopt, 0, id, true, 0, 0));
        else
            game.match->AddPlayer(CompetitorMember("uid-" + name, number, name, DataModel::Countries::NORWAY, kind, 1,
                                                   id, 0, 1, {1, 1, 1}, {1, 1, 1}));
        CompetitorMember* c = game.match->GetPlayers().back();
        // r is a copy, so the new length and score reach the competitor only through
        // SetScoreDirectly. Overall points and overall score are then set apart from each other,
        // which lets a test make the order by points differ from the order by score.
        CompetitorResult r = c->GetResult(0);
        r.Length1 = length;
        r.OverallScore = score;
        c->SetScoreDirectly(r);
        c->OverrideOverallPoints(points);
        c->OverrideOverallScore(score);
        return c;
    }

    // Names in printed order, so one comparison checks both who is listed and how they are sorted.
    std::vector<std::string> Names(const PrintedTable& table) const {
        std::vector<std::string> names;
        for (const PrintedRow& row : table.rows) names.push_back(row.name);
        return names;
    }

    GameModel game;
    PrintContext context;
};

// The three competitors are chosen so that each sort key gives another order: score gives C, B, A,
// points give B, C, A and length would give B, A, C. A table sorted by the wrong key therefore
// cannot pass by chance.
TEST_F(ResultsPrinterTest, TitlesAndOrdersByViewAndMode) {
    Add("A", 120, 130, 50);
    Add("B", 125, 140, 100);
    Add("C", 118, 150, 80);
    struct Case {
        GameMode mode;
        ViewType view;
        bool finished;
        std::string title;
        std::vector<std::string> names;
    };
    // "FINAL" enters the title when the standings are printed for a finished competition. The
    // online world cup sorts by points like a season, while tournament and duel sort by score.
    const Case cases[] = {
        {GameMode::TOURNAMENT, ViewType::STANDINGS_FINAL, false, "TOURNAMENT RESULTS", {"C", "B", "A"}},
        {GameMode::TOURNAMENT, ViewType::STANDINGS_FINAL, true, "TOURNAMENT FINAL RESULTS", {"C", "B", "A"}},
        // Seasons go by league points: B 100, C 80, A 50.
        {GameMode::SEASON, ViewType::STANDINGS_FINAL, false, "SEASON RESULTS", {"B", "C", "A"}},
        {GameMode::SEASON, ViewType::STANDINGS_FINAL, true, "SEASON FINAL RESULTS", {"B", "C", "A"}},
        {GameMode::DUEL, ViewType::STANDINGS_FINAL, true, "DUEL FINAL RESULTS", {"C", "B", "A"}},
        {GameMode::WORLD_CUP_ONLINE, ViewType::STANDINGS_FINAL, false, "WORLD CUP RESULTS", {"B", "C", "A"}},
        {GameMode::TOURNAMENT, ViewType::COMPETITION, false, "COMPETITION RESULTS", {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        game.gameType = c.mode;
        context.competitionFinished = c.finished;
        const PrintedTable& table = ResultsPrinter::PrintResults(c.view, context, nullptr);
        EXPECT_EQ(table.title, c.title);
        EXPECT_EQ(Names(table), c.names) << c.title;
        // The top buttons go off only when both hold: the competition is finished and the view is
        // the final standings.
        EXPECT_EQ(table.topButtonsOn, !(c.finished && c.view == ViewType::STANDINGS_FINAL)) << c.title;
        EXPECT_EQ(ResultManager::view_type, c.view);
    }
}

TEST_F(ResultsPrinterTest, RowsCarryPlacesAndFormattedTexts) {
    Add("Anna Nowak", 123.74f, 131.26f, 0);
    Add("Bo", 101, 131.26f, 0);
    Add("Cy", -1, 90, 0);
    // A rounding of 2 means steps of half a metre: 123.74 x 2 = 247.48, taken to the whole 247 and
    // halved again, gives 123.5. The score has one decimal whatever this setting, so 131.26 prints
    // as 131.3.
    context.distanceRounding = 2;
    const PrintedTable& table = ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr);
    ASSERT_EQ(table.rows.size(), 3u);
    // Equal scores share the place, the next score takes its index + 1.
    EXPECT_EQ(table.rows[0].name, "Anna Nowak");
    EXPECT_EQ(table.rows[0].place, "1");
    EXPECT_EQ(table.rows[1].place, "1");
    EXPECT_EQ(table.rows[2].place, "3");
    EXPECT_EQ(table.rows[0].distance1, "123.5 m");
    EXPECT_EQ(table.rows[1].distance1, "101.0 m");
    EXPECT_EQ(table.rows[0].score, "131.3");
    EXPECT_EQ(table.rows[0].nation, "NOR");
    // The length of -1 stands for no jump distance and prints as an empty text, while the score of
    // the same row is still shown.
    EXPECT_EQ(table.rows[2].distance1, "");
    EXPECT_EQ(table.rows[2].score, "90.0");
    EXPECT_EQ(table.rows[0].desc, "NO REWARDS");
    // The key counts rows and ignores ties: the third row has key 3 just as it has place 3, but a
    // shared place does not hold the key back.
    EXPECT_EQ(table.rows[0].key, 1);
    EXPECT_EQ(table.rows[2].key, 3);
}

TEST_F(ResultsPrinterTest, RowsNameTheirUserOnlyInNetworkGamesAndCustomTournaments) {
    Add("A", 120, 150, 0);
    // The pairs must all have one type to form the list. std::pair deduces const char* for both ""
    // and "uid-A", although the literals differ in length.
    for (const auto& [mode, uid] : {std::pair{GameMode::TOURNAMENT, ""}, std::pair{GameMode::DUEL, "uid-A"},
                                    std::pair{GameMode::WORLD_CUP_ONLINE, "uid-A"}, std::pair{GameMode::TC, "uid-A"}}) {
        game.gameType = mode;
        EXPECT_EQ(ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr).rows[0].uid, uid);
    }
}

TEST_F(ResultsPrinterTest, RewardsColumnFromTheRewardsShown) {
    Add("A", 120, 150, 0);
    Add("B", 120, 140, 0);
    Add("C", 120, 130, 0);
    // Badges go to place 1 only. The final standings read the "onEnd" table and a single
    // competition the "onEach" tables, so the amounts 500 and 20 tell which one was used.
    TableRewards rewards;
    rewards.badgesMin = 1;
    rewards.badgesMax = 1;
    rewards.coinsRewardsonEnd = {{1, 500}, {2, 0}};
    rewards.pointsRewardsonEach = {{1, 100}};
    rewards.coinsRewardsonEach = {{1, 20}, {2, 0}};
    rewards.ratingUpdate = true;
    ResultsPrinter::t = rewards;
    const PrintedTable standings = ResultsPrinter::PrintResults(ViewType::STANDINGS_FINAL, context, &rewards);
    EXPECT_EQ(standings.rows[0].rewards, "BADGE\n<sprite=0> 500");
    EXPECT_EQ(standings.rows[0].desc, "REWARDS:");
    EXPECT_FALSE(standings.rows[0].stateShown);
    // Place 2 is in the coin table with 0 coins, which alone is no reward in the standings; the
    // rating update does not count there.
    EXPECT_EQ(standings.rows[1].desc, "NO REWARDS");

    const PrintedTable competition = ResultsPrinter::PrintResults(ViewType::COMPETITION, context, &rewards);
    EXPECT_EQ(competition.rows[0].rewards, "RATING [+-]\nPOINTS [+100]\n<sprite=0> 20");
    // A place held by the coin table with no coins still has rewards (the rating).
    EXPECT_EQ(competition.rows[1].rewards, "RATING [+-]\n");
    // Place 3 is in none of the reward tables, so its row shows the state where the first row of
    // the standings showed rewards.
    EXPECT_TRUE(competition.rows[2].stateShown);
}

TEST_F(ResultsPrinterTest, CupTablePagesTitlesAndClamps) {
    // Scores fall from 200 by 1 per competitor, so row i holds Ni, and N3 with 197 is the fourth
    // row.
    for (int i = 0; i < 12; ++i) Add('N' + std::to_string(i), 100, 200.0f - static_cast<float>(i), 0);
    TableRewards cup;
    cup.nameWithSeason = "ALPS CUP S1";
    cup.cCount = 5;
    cup.orderType = 1;
    cup.leaderUID = "uid-N3";  // longer than 5 characters
    context.scene = ScenesNumeration::KVRCup;
    context.cupTable = true;
    game.gameType = GameMode::TC;
    // Page and cid count from 0. Page 2 is labelled 2 x 10 + 1 = 21 to 30, and cid 1 prints as
    // competition 2 of cCount 5.
    ResultsPrinter::page = 2;
    ResultsPrinter::cid = 1;
    const PrintedTable standings = ResultsPrinter::PrintResults(ViewType::STANDINGS_FINAL, context, &cup);
    EXPECT_EQ(standings.title, "ALPS CUP S1 STANDINGS");
    EXPECT_EQ(standings.order, SortingOrder::SCORES_ALL);
    EXPECT_EQ(standings.bottomInfo, "21 - 30");
    // The page shifts the numbering, not the choice of rows: the first row has key 21, yet the
    // leader N3 is still found at rows[3].
    EXPECT_EQ(standings.rows.front().key, 21);
    EXPECT_TRUE(standings.rows[3].competitor->isLeader);
    EXPECT_FALSE(standings.rows[2].competitor->isLeader);
    const PrintedTable competition = ResultsPrinter::PrintResults(ViewType::COMPETITION, context, &cup);
    EXPECT_EQ(competition.title, "ALPS CUP S1\nCOMPETITION 2 / 5");

    // Both values lie above their range. With 5 competitions cid stops at the last index 4, and
    // page stops at 9, the page labelled 91 - 100.
    ResultsPrinter::cid = 7;
    ResultsPrinter::page = 12;
    ResultsPrinter::CheckVariablesPass(5);
    EXPECT_EQ(ResultsPrinter::cid, 4);
    EXPECT_EQ(ResultsPrinter::page, 9);
    ResultsPrinter::cid = -3;
    ResultsPrinter::page = -1;
    ResultsPrinter::CheckVariablesPass(0);  // no competitions: the first index, not -1
    EXPECT_EQ(ResultsPrinter::cid, 0);
    EXPECT_EQ(ResultsPrinter::page, 0);
}

TEST_F(ResultsPrinterTest, FewerRowsThanCompetitorsAndOtherScenesPrintNothing) {
    Add("A", 120, 150, 0);
    Add("B", 120, 140, 0);
    context.rowsCount = 1;
    EXPECT_EQ(ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr).rows.size(), 1u);
    // The limit is raised before the scene changes. A fresh print would now show both competitors,
    // so one row proves that the earlier table was kept.
    context.rowsCount = 5;
    context.scene = ScenesNumeration::HomeScene;
    EXPECT_EQ(ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr).rows.size(), 1u)
        << "outside the table's scenes the last table stays";
}

TEST_F(ResultsPrinterTest, ThePlayersRowIsPinnedOnceLandedAndWhileEnded) {
    Add("A", 120, 150, 0);
    CompetitorMember* me = Add("ME", 110, 100, 0, Participant::PLAYER);
    struct Case {
        PlayerState::State state;
        bool pinned;
    };
    // NONE comes after ENDED on purpose: the pinned row must disappear again, not merely stay
    // absent as it does for WAITING.
    const Case cases[] = {{PlayerState::State::WAITING, false},
                          {PlayerState::State::LANDED, true},
                          {PlayerState::State::ENDED, true},
                          {PlayerState::State::NONE, false}};
    for (const Case& c : cases) {
        me->UpdateState(c.state);
        const PrintedTable& table = ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr);
        // A fatal check, since the next lines dereference the optional.
        ASSERT_EQ(table.pinned.has_value(), c.pinned) << static_cast<int>(c.state);
        if (c.pinned) {
            EXPECT_EQ(table.pinned->name, "ME");
        }
    }
    // The first competitor is A, a CPU jumper, and ME was left in state NONE. The override
    // therefore pins a row that the player's own state would not give.
    ResultsPrinter::OverrideLastResultView(game.match->GetPlayers().front());
    EXPECT_EQ(ResultsPrinter::PrintResults(ViewType::COMPETITION, context, nullptr).pinned->name, "A");
}

}  // namespace

// The competition model and the competitors and places, and what keeps them sound: results by the iterator's hill and series, a strict weak ordering, checked
// indices from outside.
#include "competition/match/match_model.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_model.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using State = MatchState::State;

// The loop index goes in as the pick's second value, so a test can tell by CID where the match
// stands: with five picks the last hill has CID 4.
std::vector<HillPick> Picks(int count) {
    std::vector<HillPick> picks;
    for (int i = 0; i < count; ++i) picks.emplace_back(DataModel::HillType::BUILT_IN, i, 0);
    return picks;
}

// Form and stability are 1 throughout; the tests here give totals and distances directly, so no
// jump is generated from them. Callers choose the client id, since several tests depend on which
// id is the lower or on a repeated one.
CompetitorMember Computer(const std::string& name, int startingNumber, uint16_t id) {
    return CompetitorMember("u", startingNumber, name, DataModel::Countries::NORWAY, Participant::CPU, 1, id, 0, 1,
                            {1, 1, 1}, {1, 1, 1});
}

// The client id goes in a later argument here than for a computer, with std::nullopt in the
// computer's place for it. The flag after the id is derived from the kind, so the two cannot
// disagree.
CompetitorMember Human(const std::string& name, int startingNumber, uint16_t id, Participant kind) {
    return CompetitorMember("u", startingNumber, name, DataModel::Countries::POLAND, kind, 1, std::nullopt, 0, id,
                            kind == Participant::PLAYER, 0, 0);
}

// A match of `hills` hills with one competitor per hill total, starting numbers as given.
struct Field {
    MatchModel match{0};
    // Hills are set before any competitor is added, because the match's hill count decides how
    // many results a competitor gets.
    explicit Field(int hills) { match.SetHillsIDs(Picks(hills)); }
    // Ids run 1, 2, 3 in the order of adding, which the tie tests rely on. They must stay
    // distinct: AddPlayer skips an id that is present, and back() would then return the previous
    // competitor and overwrite its total. The row is read from the current hill first, so that it
    // carries the ResultID SetScoreDirectly checks; just the total is changed and the jumps stay
    // unset.
    CompetitorMember* Add(const std::string& name, float total, int startingNumber) {
        match.AddPlayer(Computer(name, startingNumber, static_cast<uint16_t>(match.GetPlayersCount() + 1)));
        CompetitorMember* c = match.GetPlayers().back();
        CompetitorResult r = c->GetResult(match.Iterator.HillIterator);
        r.OverallScore = total;
        c->SetScoreDirectly(r);
        return c;
    }
    // Keeps the order of the list, so one comparison checks a whole ranking and a failure prints
    // readable names instead of pointers.
    std::vector<std::string> Names(const std::vector<CompetitorMember*>& list) const {
        std::vector<std::string> names;
        for (const CompetitorMember* c : list) names.push_back(c->name);
        return names;
    }
};

// One hill has series 0 and 1. Being finished means standing on the last series, not having passed
// it, so a further advance must leave both iterators where they are.
TEST(MatchIterator, OneHillWithoutQualification) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(1));
    EXPECT_FALSE(match.IsFinished());
    match.AdvanceSeries();
    EXPECT_EQ(match.Iterator.SeriesIterator, 1);
    EXPECT_TRUE(match.IsFinished());
    match.AdvanceSeries();
    EXPECT_EQ(match.Iterator.SeriesIterator, 1);
    EXPECT_EQ(match.Iterator.HillIterator, 0);
}

TEST(MatchIterator, FiveHillsFinishAfterTheLastHillsSecondSeries) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(5));
    // Five hills of two series give indexes 0 to 9, so the maximum is 5 x 2 - 1.
    EXPECT_EQ(match.GetSeriesMaxIndex(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(match.IsFinished()) << i;
        match.AdvanceSeries();
    }
    // Nine advances from overall series 0 end at 4 x 2 + 1 = 9, the last hill's second jump. The
    // extra advance below must not step on to a sixth hill, for which there is no pick.
    EXPECT_EQ(match.Iterator.HillIterator, 4);
    EXPECT_EQ(match.Iterator.SeriesIterator, 1);
    EXPECT_TRUE(match.IsFinished());
    match.AdvanceSeries();
    EXPECT_EQ(match.Iterator.GetCurrentSeriesOverall(), 9);
    // GetCurrentHillID can return null, as it does for an iterator beyond the picks, so the
    // assertion has to stand before the dereference.
    ASSERT_NE(match.GetCurrentHillID(), nullptr);
    EXPECT_EQ(match.GetCurrentHillID()->CID, 4);
}

TEST(MatchIterator, WithQualificationTheFirstSeriesIsTheSecondOfTheHill) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(2));
    match.Iterator = MatchIterator(true, &match);
    // A qualification makes three series a hill, so two hills give 2 x 3 - 1 = 5.
    EXPECT_EQ(match.GetSeriesMaxIndex(), 5);
    std::vector<int> overall;
    std::vector<bool> first;
    // Overall series 0 and 3 are the qualifications, so the first series fall on 1 and 4. The
    // sixth advance happens on the last series and changes nothing; the values are recorded before
    // it.
    for (int i = 0; i < 6; ++i) {
        overall.push_back(match.Iterator.GetCurrentSeriesOverall());
        first.push_back(match.Iterator.IsFirstSeries());
        match.AdvanceSeries();
    }
    EXPECT_EQ(overall, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(first, (std::vector<bool>{false, true, false, false, true, false}));
}

// The arguments are hill, series, qualification and series per hill. A position must fit the match
// in all four, and the last two must agree: three series with a qualification, two without.
TEST(MatchIterator, AServersPositionOutsideTheMatchIsRefused) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(2));
    EXPECT_FALSE(match.Iterator.Update(MatchIterator(2, 0, false, 2, nullptr)));  // no third hill
    EXPECT_FALSE(match.Iterator.Update(MatchIterator(1, 2, false, 2, nullptr)));  // no third series
    EXPECT_FALSE(match.Iterator.Update(MatchIterator(1, 0, false, 7, nullptr)));  // 7 series a hill
    EXPECT_FALSE(match.Iterator.Update(MatchIterator(0, 0, true, 2, nullptr)));   // qualification of 2
    // A refused update leaves the iterator untouched, with no half-taken hill or series. The
    // accepted one then moves it to 1 x 2 + 1 = 3.
    EXPECT_EQ(match.Iterator.GetCurrentSeriesOverall(), 0);
    EXPECT_TRUE(match.Iterator.Update(MatchIterator(1, 1, false, 2, nullptr)));
    EXPECT_EQ(match.Iterator.GetCurrentSeriesOverall(), 3);
    // The override is looser than Update: it refuses a negative hill but takes index 4 in a match
    // of two hills. Code that asks for the current hill after an override must therefore expect
    // null.
    EXPECT_FALSE(match.Iterator.OverrideHillIterator(-1));
    EXPECT_TRUE(match.Iterator.OverrideHillIterator(4)) << "a results-only view reads its rows' fifth slot";
    EXPECT_EQ(match.GetCurrentHillID(), nullptr);
    EXPECT_TRUE(match.Iterator.OverrideHillIterator(0));
    // Numbers from outside are converted with a check, so one beyond either end gives no state at
    // all instead of an enum value that no branch handles.
    EXPECT_FALSE(MatchState::FromNumber(8));
    EXPECT_FALSE(PlayerState::FromNumber(-1));
    EXPECT_EQ(MatchState::FromNumber(6), State::RESULTS);
}

// The second argument marks a state sent by the server. Without it the state may move forward but
// not back; with it the same step from SERIES2 to SERIES1 is accepted.
TEST(MatchStateManager, AnOldStateIsRefusedUnlessTheServerSendsIt) {
    MatchStateManager states;
    EXPECT_TRUE(states.SetMatchState(State::SERIES2, false));
    EXPECT_FALSE(states.SetMatchState(State::SERIES1, false));
    EXPECT_EQ(states.GetMatchState(), State::SERIES2);
    EXPECT_TRUE(states.SetMatchState(State::SERIES1, true));
    EXPECT_EQ(states.GetMatchState(), State::SERIES1);
}

TEST(CompetitorResult, TheSecondScoreAddsToTheTotal) {
    CompetitorResult r(3);
    r.Update(ResultType::SCORE1, 100);
    r.Update(ResultType::SCORE2, 110);
    EXPECT_FLOAT_EQ(r.OverallScore, 210);
    // A total set on its own replaces the earlier 210 and is also stored as the first score; it is
    // not added to what was there.
    r.Update(ResultType::OVERALL_SCORE, 50);
    EXPECT_FLOAT_EQ(r.Score1, 50);
    EXPECT_FLOAT_EQ(r.OverallScore, 50);
    r.ResetResult();
    // The reset keeps the ResultID, since the row still belongs to its hill. An unset length is -1
    // and not 0, because 0 is a valid distance.
    EXPECT_EQ(r.ResultID, 3);
    EXPECT_FLOAT_EQ(r.Length1, -1);
    EXPECT_FLOAT_EQ(r.Score2, 0);
}

// The first competitor with an id wins: the second call neither replaces A nor adds a row.
TEST(MatchModel, AddPlayerSkipsAClientIdThatIsThere) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(3));
    match.AddPlayer(Computer("A", 0, 4));
    match.AddPlayer(Computer("B", 1, 4));
    ASSERT_EQ(match.GetPlayersCount(), 1);
    // The match's hill count decides the results, not the one given at construction.
    EXPECT_EQ(match.GetPlayer(4)->GetResultsCount(), 3);
    EXPECT_EQ(match.GetHis()->name, "A");
    match.RemovePlayer(4);
    EXPECT_EQ(match.GetPlayersCount(), 0);
    // Removing the competitor must also clear what GetHis returns, or it would point at one that
    // is gone.
    EXPECT_EQ(match.GetHis(), nullptr);
}

class OnlineMatch : public StoreTest {};

TEST_F(OnlineMatch, OnlineEveryoneButTheOwnClientIsAnEnemy) {
    std::vector<HillData> hills(1);
    // Whether a match is online is taken from the global game model, so the model is put there
    // before competitors are added to its match.
    GameModeManager::GameModel = GameModel::Create(GameMode::DUEL, &hills, std::nullopt);
    MatchModel& match = *GameModeManager::GameModel->match;
    // The given kinds are deliberately the wrong way round for an online match: a CPU with a
    // foreign id must become ENEMY, and an ENEMY with the own id must become PLAYER. The client id
    // decides, not the kind passed in.
    match.AddPlayer(Computer("CPU", 0, 5));
    match.AddPlayer(Human("ME", 1, CompetitorsManager::MyID(), Participant::ENEMY));
    EXPECT_TRUE(match.GetPlayer(5)->Is(Participant::ENEMY));
    EXPECT_TRUE(match.GetPlayer(CompetitorsManager::MyID())->Is(Participant::PLAYER));
    // The global model is dropped here so that the next match is filled with no online game set,
    // and later tests do not inherit this one.
    GameModeManager::GameModel.reset();
    // Offline, computers and the player stay as they are.
    MatchModel offline(0);
    offline.SetHillsIDs(Picks(1));
    offline.AddPlayer(Computer("CPU", 0, 5));
    EXPECT_TRUE(offline.GetPlayer(5)->Is(Participant::CPU));
}

TEST(CompetitorMember, ScoresGoToTheIteratorsHillAndSeries) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(2));
    match.AddPlayer(Computer("A", 0, 1));
    CompetitorMember& a = *match.GetPlayer(1);
    const Notes notes(std::vector<float>{18, 18, 18, 18, 18});
    match.Iterator = MatchIterator(1, 1, false, 2, &match);  // overall series 3: hill 1, second jump
    a.SetScore(125.37f, notes, match.Iterator, 120, false);
    EXPECT_FLOAT_EQ(a.GetResult(1).Length2, 125.37f);
    // The hill's other jump stays at -1: a second jump must not fill or clear the first.
    EXPECT_FLOAT_EQ(a.GetResult(1).Length1, -1);
    EXPECT_EQ(a.currentSeries, 3);

    // With a qualification, the last hill's second series is overall series 5; 5 / 2 would be
    // hill 2 of two. Here it is hill 1's second jump.
    match.Iterator = MatchIterator(1, 0, true, 3, &match);
    a.SetScore(110, notes, match.Iterator, 120, false);  // the qualification: the first jump
    // The qualification was stored as the first jump, so the first series overwrites it: Length1
    // goes from 110 to 120. The second series, overall 1 x 3 + 2 = 5, then goes to Length2.
    match.Iterator = MatchIterator(1, 1, true, 3, &match);
    a.SetScore(120, notes, match.Iterator, 120, false);
    match.Iterator = MatchIterator(1, 2, true, 3, &match);
    a.SetScore(130, notes, match.Iterator, 120, false);
    EXPECT_EQ(a.currentSeries, 5);
    EXPECT_FLOAT_EQ(a.GetResult(1).Length1, 120);
    EXPECT_FLOAT_EQ(a.GetResult(1).Length2, 130);
    // A hill outside the results stores nothing.
    EXPECT_FLOAT_EQ(a.SetScore(130, notes, MatchIterator(7, 0, false, 2, nullptr), 120, false), 0);
    // Reads outside the results answer with neutral values instead of indexing past the rows:
    // place 0, an unset length and NoScore, for indexes too high as well as negative.
    EXPECT_EQ(a.GetPosition(7), 0);
    EXPECT_EQ(a.GetResult(-3).Length1, -1);
    EXPECT_EQ(a.GetHillPoints(9), NoScore);
    // The ResultID names the row to write. This competitor has rows 0 and 1, so id 4 has no place
    // and the write reports false.
    CompetitorResult stray(4);
    EXPECT_FALSE(a.SetScoreDirectly(stray));
}

TEST(CompetitorMember, EachJumpKeepsItsJudgesNotes) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(1));
    match.AddPlayer(Computer("A", 0, 1));
    CompetitorMember& a = *match.GetPlayer(1);
    // The two sets differ for every judge, so notes that are swapped, shared or overwritten by the
    // second jump show up in the loop below.
    const std::vector<float> first{17, 17.5f, 18, 18, 18.5f}, second{19, 19.5f, 19, 18.5f, 19};
    match.Iterator = MatchIterator(0, 0, false, 2, &match);
    a.SetScore(118, Notes(first), match.Iterator, 120, false);
    match.Iterator = MatchIterator(0, 1, false, 2, &match);
    a.SetScore(131, Notes(second), match.Iterator, 120, false);
    const CompetitorResult r = a.GetResult(0);
    // The sizes are asserted first because the loop indexes five notes in both lists.
    ASSERT_EQ(r.Notes1.notes.size(), 5u);
    ASSERT_EQ(r.Notes2.notes.size(), 5u);
    for (size_t judge = 0; judge < 5; ++judge) {
        EXPECT_FLOAT_EQ(r.Notes1.notes[judge].value, first[judge]);
        EXPECT_FLOAT_EQ(r.Notes2.notes[judge].value, second[judge]);
    }
}

TEST(CompetitorMember, TheOverallScoreSumsOnlyHillsWithAScore) {
    MatchModel match(0);
    match.SetHillsIDs(Picks(3));
    match.AddPlayer(Computer("A", 0, 1));
    CompetitorMember& a = *match.GetPlayer(1);
    // NoScore marks a hill without a result and must be left out of the sum, not added as a
    // number: 100 + 90 = 190.
    const float totals[] = {100, NoScore, 90};
    for (int h = 0; h < 3; ++h) {
        CompetitorResult r = a.GetResult(h);
        r.OverallScore = totals[h];
        a.SetScoreDirectly(r);
    }
    EXPECT_FLOAT_EQ(a.GetOverallScore(), 190);
    // An override replaces the sum even when its value is NoScore, so that value cannot be taken
    // to mean that no override was set.
    a.OverrideOverallScore(NoScore);
    EXPECT_EQ(a.GetOverallScore(), NoScore);
    a.OverrideOverallPoints(42);
    EXPECT_EQ(a.GetOverallPoints(), 42);
}

// Neither a local update nor a reset brings a competitor back from LEFT; the server's update does,
// as it has the last word.
TEST(CompetitorMember, LeftIsFinal) {
    CompetitorMember a = Computer("A", 0, 1);
    a.UpdateState(PlayerState::State::LEFT);
    a.UpdateState(PlayerState::State::START);
    a.ResetState();
    EXPECT_EQ(a.state(), PlayerState::State::LEFT);
    a.ServerUpdateState(PlayerState::State::WAITING, State::SERIES1, true);
    EXPECT_EQ(a.state(), PlayerState::State::WAITING);
}

TEST(Places, EqualTotalsShareAPlaceAndTheCupTableCountsEveryRow) {
    Field f(1);
    f.Add("A", 120.5f, 0);
    f.Add("B", 118.0f, 1);
    f.Add("C", 118.0f, 2);
    f.Add("D", 115.0f, 3);
    f.match.CompetitorsManager.RozdajPozycje(SortingOrder::SCORE);
    std::vector<int> places;
    for (const CompetitorMember* c : f.match.GetPlayers()) places.push_back(c->GetPosition(0));
    // B and C share place 2 and D is 4th, not 3rd: a place counts the competitors ahead, and three
    // are ahead of D.
    EXPECT_EQ(places, (std::vector<int>{1, 2, 2, 4}));
    CompetitorsManager::cupTableMode = true;
    f.match.CompetitorsManager.RozdajPozycje(SortingOrder::SCORE);
    places.clear();
    for (const CompetitorMember* c : f.match.GetPlayers()) places.push_back(c->GetPosition(0));
    // The mode is static and outlives this match, so it is put back before the test ends, or later
    // tests would rank without shared places.
    CompetitorsManager::Reset();
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Places, TiesBreakOnTheStartingNumberThenTheClientId) {
    Field f(1);
    f.Add("SEVEN", 100, 7);
    f.Add("THREE", 100, 3);
    CompetitorsManager& m = f.match.CompetitorsManager;
    // With equal totals the lower starting number leads in a descending sort by SCORE, and
    // ascending turns that round. SCORES_ALL breaks the tie the other way, so the two orders are
    // not interchangeable.
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::DESC)), (std::vector<std::string>{"THREE", "SEVEN"}));
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::ASC)), (std::vector<std::string>{"SEVEN", "THREE"}));
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORES_ALL, Sorting::DESC)), (std::vector<std::string>{"SEVEN", "THREE"}));
    // Equal starting numbers too: the client id (SEVEN was added first, id 1).
    f.match.GetPlayers()[1]->SetStartingNumber(7);
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::DESC)), (std::vector<std::string>{"SEVEN", "THREE"}));
    // The client id is the last resort and does not turn round with the direction: id 1 leads both
    // ways.
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::ASC)), (std::vector<std::string>{"SEVEN", "THREE"}));
}

// A NaN compares false with every number, so a plain comparison would call it equal to both 80 and
// 120 while these two differ. That is no strict weak ordering, and std::sort has undefined
// behaviour without one.
TEST(Places, ATotalThatIsNotANumberSortsLastBothWays) {
    Field f(1);
    f.Add("NAN", std::numeric_limits<float>::quiet_NaN(), 0);
    f.Add("LOW", 80, 1);
    f.Add("HIGH", 120, 2);
    CompetitorsManager& m = f.match.CompetitorsManager;
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::DESC)), (std::vector<std::string>{"HIGH", "LOW", "NAN"}));
    EXPECT_EQ(f.Names(m.SortBy(SortingOrder::SCORE, Sorting::ASC)), (std::vector<std::string>{"LOW", "HIGH", "NAN"}));
    m.RozdajPozycje(SortingOrder::SCORE);
    EXPECT_EQ(f.match.GetPlayers()[0]->GetPosition(0), 3);
    // The comparison is a strict weak ordering: never both ways, never itself first.
    for (const CompetitorMember* a : f.match.GetPlayers()) {
        EXPECT_FALSE(m.Before(*a, *a, SortingOrder::SCORE, Sorting::DESC)) << a->name;
        for (const CompetitorMember* b : f.match.GetPlayers()) {
            if (a == b) continue;
            // Two different competitors must be ordered exactly one way; if both calls gave the
            // same answer, the pair would be either tied or contradictory.
            EXPECT_NE(m.Before(*a, *b, SortingOrder::SCORE, Sorting::DESC),
                      m.Before(*b, *a, SortingOrder::SCORE, Sorting::DESC));
        }
    }
}

TEST(Places, SecondSeriesPlacesEarnLeaguePointsDownToTheThirtieth) {
    Field f(1);
    // Totals run from 300 down to 251 in steps of one, so the competitor at index i takes place i
    // + 1 with no ties.
    for (int i = 0; i < 50; ++i) f.Add('J' + std::to_string(i), 300.0f - static_cast<float>(i), i);
    CompetitorsManager& m = f.match.CompetitorsManager;
    // In the first series places give no points yet.
    m.RozdajPozycje(SortingOrder::SCORE);
    EXPECT_EQ(f.match.GetPlayers()[0]->GetResult(0).PointsAwarded, 0);
    f.match.AdvanceSeries();
    // A competitor briefly 10th ends 41st: its points follow the latest place.
    CompetitorMember* brief = f.match.GetPlayers()[9];
    m.RozdajPozycje(SortingOrder::SCORE);
    EXPECT_EQ(brief->GetResult(0).PointsAwarded, 26);
    CompetitorResult r = brief->GetResult(0);
    // 259.5 lies between index 40 (260) and index 41 (259). Indexes 0 to 40 without this
    // competitor's own 9 make 40 ahead, hence place 41. The 26 points from the earlier ranking
    // must fall back to 0.
    r.OverallScore = 259.5f;
    brief->SetScoreDirectly(r);
    m.RozdajPozycje(SortingOrder::SCORE);
    EXPECT_EQ(brief->GetPosition(0), 41);
    EXPECT_EQ(brief->GetResult(0).PointsAwarded, 0);
    EXPECT_EQ(brief->GetResult(0).Position2Series, 41);
    std::vector<CompetitorMember*> ranked = m.SortBy(SortingOrder::SCORE, Sorting::DESC);
    EXPECT_EQ(ranked[29]->GetResult(0).PointsAwarded, 1);
    EXPECT_EQ(ranked[30]->GetResult(0).PointsAwarded, 0);
    // Places were given twice in this series, yet the leader has 100 points and not 200: points
    // are set anew by a ranking, not added up.
    EXPECT_EQ(ranked[0]->GetOverallPoints(), 100);
}

TEST(Places, TheStartingOrderOfTheSecondSeriesPutsTheLeaderLast) {
    Field f(1);
    f.Add("A", 300, 0);
    f.Add("B", 100, 1);
    f.Add("C", 200, 2);
    CompetitorsManager& m = f.match.CompetitorsManager;
    EXPECT_EQ(f.Names(m.GetStartingOrder(true)), (std::vector<std::string>{"A", "B", "C"}));
    f.match.AdvanceSeries();
    // The first series went by starting number. The second goes by total from the lowest, 100,
    // 200, 300, so the leader jumps last.
    EXPECT_EQ(f.Names(m.GetStartingOrder(true)), (std::vector<std::string>{"B", "C", "A"}));
    // New numbers count from 0 in the order of SCORES_ALL: B, with the lowest total, gets 0 and A
    // gets 2.
    m.UpdateStartingNumbers(SortingOrder::SCORES_ALL);
    EXPECT_EQ(f.match.GetPlayer(2)->startingNumber, 0);
    EXPECT_EQ(f.match.GetPlayer(1)->startingNumber, 2);
}

TEST(Places, WithAQualificationItsOrderGoesByTheHillTotal) {
    Field f(1);
    f.match.Iterator = MatchIterator(true, &f.match);
    f.Add("FIRST", 0, 0);
    f.Add("LAST", 0, 5);
    // Before any jump the higher starting number jumps first.
    EXPECT_EQ(f.Names(f.match.CompetitorsManager.GetStartingOrder(true)), (std::vector<std::string>{"LAST", "FIRST"}));
}

TEST(PrizeValues, TablesOutsideTheirPlacesGiveNothing) {
    EXPECT_EQ(PrizeValues::PointsFor(1), 100);
    EXPECT_EQ(PrizeValues::PointsFor(30), 1);
    EXPECT_EQ(PrizeValues::PointsFor(31), 0);
    // Place 0 is what a competitor without a place has, so it must give nothing, just like a place
    // past the end of the table.
    EXPECT_EQ(PrizeValues::PointsFor(0), 0);
    EXPECT_EQ(PrizeValues::CoinsFor(3), 60);
    EXPECT_EQ(PrizeValues::CoinsForFinal(5), 350);
    EXPECT_EQ(PrizeValues::CoinsForFinal(11), 0);
}

}  // namespace

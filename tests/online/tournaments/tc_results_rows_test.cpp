// The rows of a tournament's results page as competitors: a row of the server's page in either
// section, the empty padding row and the player's own pinned row.
#include "online/tournaments/tc_results_rows.h"

#include "tests/online/tournaments/tournament_reply_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// An empty row carries this in its integer fields, Position and PointsAwarded, while its lengths
// and overall score carry NoScore.
constexpr int LowestInt = std::numeric_limits<int>::lowest();

// Name, -, score, limited score, distances, uid, level, rating, points, standings score, nation,
// rating change, ranking and the places of slots 4 .. 0.
const ReplyRecord Row{"ZOE",    "-", "250.5", "240", "120.5", "118", "u7", "12", "1510.5", "80",
                      "900.25", "3", "-12.7", "5",   "1",     "2",   "3",  "4",  "6"};

ReplyFields FieldsOf(const std::string& text) { return SplitFields(text); }

TEST(TCResultsRows, ARowCarriesItsResultInSlotFourAndItsStandingsInSlotZero) {
    const std::string text = ReplyOf({Row});
    // One text is read as both sections of the page, because the flag changes nothing but where
    // the overall scores go.
    for (const bool standings : {false, true}) {
        CompetitorsManager list(nullptr);
        const CompetitorMember& m = *AddResultsRow(list, FieldsOf(text), 2, standings, "me");
        EXPECT_EQ(m.name, "ZOE");
        EXPECT_EQ(m.UID, "u7");
        EXPECT_EQ(m.GetClientID(), 2);
        EXPECT_EQ(m.startingNumber, 0);
        EXPECT_TRUE(m.Is(Participant::ENEMY));
        EXPECT_EQ(static_cast<int>(m.nation), 3);
        EXPECT_EQ(m.level, 12);
        EXPECT_EQ(m.ranking, 5);
        EXPECT_FLOAT_EQ(m.rating, 1510.5f);
        // The field "-12.7" loses its fraction toward zero and gives -12; rounding to the nearest
        // number would give -13.
        EXPECT_EQ(m.ratingChange, -12);
        EXPECT_FALSE(m.isSpectator);
        EXPECT_EQ(m.state(), PlayerState::State::ENDED);
        ASSERT_EQ(m.GetResultsCount(), 5);
        const CompetitorResult jump = m.GetResult(4);
        EXPECT_FLOAT_EQ(jump.Length1, 120.5f);
        EXPECT_FLOAT_EQ(jump.Length2, 118);
        EXPECT_FLOAT_EQ(jump.Score1, 250.5f);
        EXPECT_FLOAT_EQ(jump.OverallScoreLimited, 240);
        // The row ends with the places of slots 4 down to 0, so its 1, 2, 3, 4, 6 come out
        // reversed: slot 4 has place 1 and slot 0 has place 6.
        const int places[5] = {6, 4, 3, 2, 1};
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(m.GetPosition(slot), places[slot]) << slot;
        EXPECT_EQ(m.GetOverallPoints(), 80);
        // In the standings slot 0 takes 900.25 and the jump's overall score stays NoScore. In the
        // other section slot 0 has 0 and the jump's overall score repeats its own 250.5.
        EXPECT_FLOAT_EQ(m.GetResult(0).OverallScore, standings ? 900.25f : 0);
        EXPECT_FLOAT_EQ(jump.OverallScore, standings ? NoScore : 250.5f);
    }
}

TEST(TCResultsRows, ThePlayersOwnUserIdMakesItsRowThePlayers) {
    CompetitorsManager list(nullptr);
    const std::string text = ReplyOf({Row});
    // The row is the same one that gave an ENEMY above; only the own id changed from "me" to "u7",
    // so the match of ids alone decides the participant.
    EXPECT_TRUE(AddResultsRow(list, FieldsOf(text), 1, false, "u7")->Is(Participant::PLAYER));
}

TEST(TCResultsRows, AnEmptyRowHoldsNoResultAndIsShownEmpty) {
    CompetitorsManager list(nullptr);
    // The argument counts from zero, so 6 gives client ID 7, whereas AddResultsRow takes the
    // number itself.
    const CompetitorMember& m = *AddEmptyResultsRow(list, 6);
    EXPECT_TRUE(m.isEmptyModel);
    EXPECT_EQ(m.GetClientID(), 7);
    EXPECT_TRUE(m.Is(Participant::CPU));
    EXPECT_EQ(m.name, "");
    for (int slot = 0; slot < 5; ++slot) {
        const CompetitorResult r = m.GetResult(slot);
        EXPECT_EQ(r.Length1, NoScore);
        EXPECT_EQ(r.Length2, NoScore);
        EXPECT_EQ(r.OverallScore, NoScore);
        EXPECT_EQ(r.Position, LowestInt);
        EXPECT_EQ(r.PointsAwarded, LowestInt);
    }
}

TEST(TCResultsRows, TheOwnRowShowsTheStoredBestWithNoPlace) {
    const CompetitorMember m = OwnResultsMember(
        {.uid = "me", .name = "ANN", .nation = DataModel::Countries::AUSTRIA, .rating = 1500, .ranking = 9, .level = 4},
        TCResultData(101.5f, 99, 210, 2, 42, 1, "h-9", 29));
    EXPECT_EQ(m.GetClientID(), TCResultsPage::OwnRowNumber);
    EXPECT_EQ(m.startingNumber, TCResultsPage::OwnRowNumber);
    EXPECT_TRUE(m.Is(Participant::PLAYER));
    // A result stored on the device says nothing about the other players, so the row is marked as
    // having no known place.
    EXPECT_TRUE(m.posUnknown);
    EXPECT_FALSE(m.isMine);
    EXPECT_EQ(m.nation, DataModel::Countries::AUSTRIA);
    EXPECT_EQ(m.ranking, 9);
    const CompetitorResult jump = m.GetResult(4);
    EXPECT_FLOAT_EQ(jump.Length1, 101.5f);
    EXPECT_FLOAT_EQ(jump.Length2, 99);
    EXPECT_FLOAT_EQ(jump.OverallScore, 210);
    EXPECT_EQ(m.GetOverallPoints(), 0);
}

}  // namespace

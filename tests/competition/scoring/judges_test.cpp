/*
 * Checks the judging arithmetic from the landing to the points and the distance a jumper needs. A
 * reference note comes from the landing type, the distance and the jump properties; five notes are
 * spread around it and rounded to halves; the lowest and the highest are marked, and the other
 * three count towards the points. The fixed formulas are checked with exact values, while results
 * that involve chance are repeated many times and checked against bounds.
 */
#include "competition/scoring/judges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// No deduction applies to this jump: a first argument of false costs 0.3, and a second below 1
// costs something too. The last three at 1 give the full stability bonus.
const JumpProperties Perfect(true, 1, 1, 1, 1);

TEST(Judges, ReferenceNoteByLanding) {
    struct Case {
        LandingType landing;
        float distance;
        JumpProperties jp;
        float expected;
    };
    // K 120, HS 130: 0.92 x HS = 119.6 gives no distance bonus, and the stability bonus is r^2.
    const float r2 = (119.6f / 130) * (119.6f / 130);
    // The base is 18, 16, 13 or 8 by landing, and r2 is 0.92 squared, 0.8464. The second jump
    // property does not cost in proportion: 0.1 short of 1 costs 0.01, 0.95 short costs 0.55. At
    // 156 m r is capped at 1, otherwise the stability bonus would be 1.44. DSQ and NULL_ give 0
    // however good the rest is.
    const Case cases[] = {
        {LandingType::TELEMARK, 119.6f, Perfect, 18 + r2},
        {LandingType::STANDARD, 119.6f, Perfect, 16 + r2},
        {LandingType::TOUCH, 119.6f, Perfect, 13 + r2},
        {LandingType::FALL, 119.6f, Perfect, 8 + r2},
        // A fall below half K: the -1.5 bonus counts as 0.
        {LandingType::FALL, 50, Perfect, 8 + (50.0f / 130) * (50.0f / 130)},
        // A touch counts the distance bonus twice: 1.2 x HS gains 1, so 2.
        {LandingType::TOUCH, 156, Perfect, 13 + 2 + 1},
        {LandingType::TELEMARK, 119.6f, JumpProperties(false, 1, 1, 1, 1), 18 + r2 - 0.3f},
        {LandingType::TELEMARK, 119.6f, JumpProperties(true, 0.9f, 1, 1, 1), 18 + r2 - 0.01f},
        {LandingType::TELEMARK, 119.6f, JumpProperties(true, 0.05f, 1, 1, 1), 18 + r2 - 0.55f},
        {LandingType::DSQ, 119.6f, Perfect, 0},
        {LandingType::NULL_, 119.6f, Perfect, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Judges::ReferenceNote(c.landing, c.distance, c.jp, 120, 130, 0), c.expected, 1e-4)
            << static_cast<int>(c.landing) << " at " << c.distance;
    }
}

// For K 120 and HS 130 the ends are 60 (half K) with -1.5 and 156 (1.2 x HS) with 1; zero lies at
// 119.6.
TEST(Judges, DistanceBonusIsFlatBeyondItsEnds) {
    EXPECT_FLOAT_EQ(Judges::CalculateDistanceBonusPoints(120, 130, 10), -1.5f);
    EXPECT_FLOAT_EQ(Judges::CalculateDistanceBonusPoints(120, 130, 60), -1.5f);
    EXPECT_NEAR(Judges::CalculateDistanceBonusPoints(120, 130, 119.6f), 0.0f, 1e-5);
    EXPECT_NEAR(Judges::CalculateDistanceBonusPoints(120, 130, 156), 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(Judges::CalculateDistanceBonusPoints(120, 130, 250), 1.0f);
}

TEST(Judges, StabilityBonusShrinksWithRelativeDistance) {
    EXPECT_FLOAT_EQ(Judges::CalcStabBonus(1, 1, 1, 1), 1);
    EXPECT_FLOAT_EQ(Judges::CalcStabBonus(1, 1, 1, 0.5f), 0.25f);
    // The minimum at 0.9 of the ceiling wipes out the mean's bonus.
    EXPECT_FLOAT_EQ(Judges::CalcStabBonus(0.9f, 1, 1, 1), 0);
    // A jump without any stability reading (maximum 0) gets no bonus, not a NaN.
    EXPECT_EQ(Judges::CalcStabBonus(0, 0, 0, 0.9f), 0);
    // A mean at 0.97 of the ceiling gives 0.6, a minimum at 0.98 costs 0.3.
    EXPECT_NEAR(Judges::CalcStabBonus(0.98f, 0.97f, 1, 1), 0.3f, 1e-5);
}

// The sum of reference and spread is rounded in half points: 18.25 doubles to 36.5, goes to the
// even 36 and gives 18, while 18.75 doubles to 37.5, goes to 38 and gives 19. Sums of 20.9 and
// -0.3 end at the limits 20 and 0.
TEST(Judges, NotesRoundHalvesToEvenAndStayInRange) {
    EXPECT_FLOAT_EQ(Judges::NoteFromReference(18.8464f, 0.1f), 19.0f);
    EXPECT_FLOAT_EQ(Judges::NoteFromReference(18.0f, 0.25f), 18.0f);
    EXPECT_FLOAT_EQ(Judges::NoteFromReference(18.5f, 0.25f), 19.0f);
    EXPECT_FLOAT_EQ(Judges::NoteFromReference(20.5f, 0.4f), 20.0f);
    EXPECT_FLOAT_EQ(Judges::NoteFromReference(0.1f, -0.4f), 0.0f);
}

TEST(Judges, FiveNotesNearTheReferenceWithOneMinAndOneMax) {
    // The spread is random, so one run proves little. The top bound follows from 18.85 + 0.51 =
    // 19.36, which rounds to 19.5.
    for (int run = 0; run < 200; ++run) {
        Notes n = Judges::GetNotes(LandingType::TELEMARK, 119.6f, Perfect, 120, 130, 0, false);
        ASSERT_EQ(n.notes.size(), 5u);
        int mins = 0;
        int maxes = 0;
        for (const Note& note : n.notes) {
            EXPECT_EQ(std::fmod(note.value * 2, 1.0f), 0.0f);
            EXPECT_GE(note.value, 18.0f);  // 18.85 less at most 0.51
            EXPECT_LE(note.value, 19.5f);
            mins += note.type == NoteType::MIN;
            maxes += note.type == NoteType::MAX;
        }
        EXPECT_EQ(mins, 1);
        EXPECT_EQ(maxes, 1);
    }
}

// A reference of 0 with a spread of 0.4 would round to 0.5, so exact zeros show that a
// disqualified jump gets no spread.
TEST(Judges, DisqualifiedJumpGetsFiveZeros) {
    Notes n = Judges::GetNotes(LandingType::DSQ, 0, JumpProperties(true, 0, 0, 0, 0), 120, 130, 0, false);
    for (const Note& note : n.notes) EXPECT_EQ(note.value, 0);
}

TEST(Judges, SettleNotesMarksLowestAndHighest) {
    for (int run = 0; run < 50; ++run) {
        // The constructor already marks the two dropped notes. 17.5 stands first and last, and the
        // first is taken as the minimum; the other one still counts in the sum of 53.5.
        Notes a({17.5f, 18, 18, 18.5f, 17.5f});
        EXPECT_EQ(a.GetIndex(NoteType::MIN), 0);
        EXPECT_EQ(a.GetIndex(NoteType::MAX), 3);
        EXPECT_FLOAT_EQ(a.CountedSum(), 18 + 18 + 17.5f);

        Notes b({18, 17.5f, 17.5f, 18, 19});
        int minIndex = b.GetIndex(NoteType::MIN);
        // A tie between neighbours may go either way, so both indices are accepted.
        EXPECT_TRUE(minIndex == 1 || minIndex == 2);
        EXPECT_EQ(b.GetIndex(NoteType::MAX), 4);

        // With five equal notes the two marks must still fall on different notes, or four notes
        // would count instead of three.
        Notes equal({18, 18, 18, 18, 18});
        EXPECT_EQ(equal.GetIndex(NoteType::MIN), 0);
        EXPECT_EQ(equal.GetIndex(NoteType::MAX), 1);
    }
}

TEST(Judges, PointsFromDistanceKAndCountedNotes) {
    // Three counted notes 18 each make 54; the 10 and 20 are dropped.
    Notes n54({10, 18, 18, 18, 20});
    Notes n55_5({10, 18.5f, 18.5f, 18.5f, 20});
    struct Case {
        float distance;
        const Notes* notes;
        int k;
        bool dsq;
        float expected;
    };
    // Points are the counted notes, plus 60 (120 on K 200), plus a metre value times the distance
    // from K. The distance is first cut down to half a metre: 130.9 becomes 130.5, so 10.5 m over
    // K 120. The metre value changes with K: 2.0 at 99 but 1.8 at 100. At 10 m on K 120 the sum is
    // 54 + 60 - 198 = -84, which becomes 0.
    const Case cases[] = {
        {130.9f, &n54, 120, false, 54 + 60 + 1.8f * 10.5f},
        {190, &n55_5, 200, false, 55.5f + 120 - 12},
        {95.4f, &n54, 90, false, 54 + 60 + 2.0f * 5},
        {99.5f, &n54, 99, false, 54 + 60 + 2.0f * 0.5f},
        {100.7f, &n54, 100, false, 54 + 60 + 1.8f * 0.5f},
        {70, &n54, 79, false, 54 + 60 - 3.2f * 9},
        {10, &n54, 120, false, 0},  // never negative
        {130, &n54, 120, true, 0},  // disqualified
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Judges::JumpPoints(c.distance, *c.notes, c.k, c.dsq), c.expected, 1e-3)
            << c.distance << " K" << c.k;
}

TEST(Judges, DistanceToBeat) {
    Notes n55({10, 18, 18, 19, 20});
    // 250 less 120 leaves 130 points to make. Less 55 for the notes and 60 for reaching K, 15
    // remain; 15 / 1.8 is 8.33 m, so 128.33, given as 128. A target already beaten gives 0, not a
    // negative distance.
    EXPECT_FLOAT_EQ(Judges::DistanceToBeat(250, 120, 120, n55), 128.0f);
    EXPECT_FLOAT_EQ(Judges::DistanceToBeat(0, 120, 120, n55), 0.0f);
}

}  // namespace

// The details pop-up of a custom tournament filled from a record: every row's text, the rows that
// depend on the settings (disabled attempts, no requirement, the order of the standings), the
// whole duration of competitions and breaks, and the earnings row its founder alone sees.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "tests/ui/ui_fixture.h"
#include "ui/tournament/tc_info_pop_up_manager.h"
#include "ui/tournament/tc_info_pop_up_template.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Attempt = PlayerProperties::attType;

// Builds the pop-up from its template, fills it from a tournament record and reads the rows back
// as text by their paths. Alps() returns a fresh record by value, so a test can change its copy
// without touching another's. What the player has done or who the player is does not travel in
// that record: attempts and the player's id are set globally, and the tests do so before Filled(),
// since the rows are read right after it without running a frame. Label() and Path() hide where a
// group lies in the tree.
class PopUpTest : public UiTest {
protected:
    // A tournament of three competitions of an hour with breaks of 15 minutes.
    static CustomTournamentConfig Alps() {
        // The 7 is repeated in the UseAttempt and AddPaidAttempts calls of the first test; the
        // attempts rows show those counts only while the numbers agree.
        CustomTournamentConfig t(7);
        t.name = "ALPS";
        // Shown one higher than stored: 1 reads "SEASON: 2".
        t.season_id = 1;
        t.startD = "01-02-2027";
        t.startT = "10:00";
        t.cCount = 3;
        t.scDur = 60;
        t.scBreak = 15;
        // 1 reads "BY SCORE" and 0 "BY POINTS"; 2 is used further down as a value without a text.
        t.orderType = 1;
        t.rMinLevel = 5;
        t.rMaxLevel = 10;
        // Only part of the price: the row adds rJoinFeeBase below, 30 + 20 = 50.
        t.rJoinFee = 30;
        t.trialJumps = 2;
        t.attemptsFree = 3;
        t.attemptsPaid = 6;
        t.attemptCost = 40;
        t.attemptPaidQuant = 2;
        t.dayTimeStart = "08:00";
        t.dayTimeEnd = "20:00";
        t.prizePool = 1200;
        t.activePlayers = 14;
        TCx& d = t.data;
        d.cid = 1;
        d.rJoinFeeBase = 20;
        // Joined players are the tickets gone: 50 - 20 left = 30.
        d.tickets = 50;
        d.ticketsLeft = 20;
        d.competitorsCount = 9;
        d.creatorName = "FOUNDING FATHER";
        // At 13 characters this id is long enough for the founder row to show; the last test tries
        // one of 10.
        d.creatorUID = "founder_uid_1";
        d.a_earings = 75;
        d.rMinCompPart_10 = 2;
        d.rMinCompPart_50 = 5;
        d.rMinCompPart_100 = 10;
        d.rMinTourPart_10 = 3;
        d.rMinTourPart_50 = 6;
        // Feeds two rows of group s7: the one for 100% of the coins and the one for rewards and
        // badges, both with 12.
        d.rMinTourPart_100 = 12;
        return t;
    }

    // Each call builds another pop-up, and Label() searches under the root it is given, so two
    // pop-ups in one test do not mix.
    GameObject* Filled(const CustomTournamentConfig& t) {
        GameObject* popUp = TCInfoPopUpTemplate::Build(nullptr, 1300);
        popUp->AddComponent<TCInfoPopUpManager>()->FillPopUp(t);
        return popUp;
    }
    static std::string Path(const std::string& group, const std::string& child) {
        // Group s0 hangs directly under the pop-up's root, while the others lie under GroupsPath.
        return (group == "s0" ? group : TCInfoPopUpTemplate::GroupsPath + group) + "/" + child;
    }
    static std::string Label(GameObject* popUp, const std::string& group, const std::string& child,
                             const char* label = "Text") {
        GameObject* part = popUp->FindChild(Path(group, child) + "/" + label);
        // A path that is not found gives a text of its own, so a renamed row fails its comparison
        // by name instead of crashing the test.
        return part ? part->GetComponent<Text>()->GetText() : "(missing)";
    }
};

TEST_F(PopUpTest, EveryRowShowsItsSettingOrThePlayersOwnAttempts) {
    const CustomTournamentConfig t = Alps();
    PlayerProperties::UseAttempt(7, 1, Attempt::TRIAL_USED);
    PlayerProperties::UseAttempt(7, 1, Attempt::FREE_USED);
    PlayerProperties::UseAttempt(7, 1, Attempt::FREE_USED);
    PlayerProperties::UseAttempt(7, 1, Attempt::PAID_USED);
    // Gives the middle number of the paid row: 1 used / 2 bought / 6 at most. The trial and free
    // rows have a dash there, as nothing is bought for them.
    PlayerProperties::AddPaidAttempts(7, 1, 2);
    GameObject* popUp = Filled(t);
    struct Row {
        const char* group;
        const char* child;
        const char* text;
    };
    // Some texts are derived rather than copied. The whole duration is 210 minutes and reads "3H",
    // in whole hours, and the rating reads "ANY" because Alps() sets no rating bounds.
    const Row rows[] = {
        {"s0", "Title", "ALPS"},
        {"s0", "Season", "SEASON: 2"},
        {"s0", "S2_Founder", "FOUNDER: FOUNDING FATHER"},
        {"s0", "S2_starttime", "STARTS: 10:00 01-02-2027"},
        {"s0", "S2_prizepool", "PRIZE POOL:"},
        {"s0", "joinfee", "JOIN FEE:"},
        {"s0", "participants", "JOINED PLAYERS: 30"},
        {"s1", "S2_openfromto", "WORKING HOURS: 08:00 - 20:00"},
        {"s1", "S2_classorder", "GENERAL CLASSIFICATION ORDER: BY SCORE"},
        {"s1", "S2_cc", "COMPTETITIONS: 3"},
        {"s1", "S2_ap", "ACTIVE PLAYERS: 14"},
        {"s1", "S2_tt", "APPROX. TOTAL DURATION TIME: 3H"},
        {"s2", "S2_sctime", "COMP. DURATION: 60 MIN"},
        {"s2", "S2_breakafter", "BREAK AFTER COMP. DURATION: 15 MIN"},
        {"s2", "S1_CompetitorsCount", "COMPETITORS: 9"},
        {"s3", "S11_attt", "TRIAL: 1 / - / 2"},
        {"s3", "S11_attf", "FREE: 2 / - / 3"},
        {"s3", "S11_attp", "PAID: 1 / 2 / 6, <sprite=0> 40 FOR 2 ATTEMPTS"},
        {"s4", "S2_rlevel", "LEVEL OVERALL: 5 - 10"},
        {"s4", "S2_rrating", "RATING: ANY"},
        {"s6", "C10", "10% COINS: MIN. 2 COMPETITORS"},
        {"s6", "C50", "50% COINS: MIN. 5 COMPETITORS"},
        {"s6", "C100", "100% COINS: MIN. 10 COMPETITORS"},
        {"s7", "C10", "10% COINS: MIN. 3 ACTIVE PLAYERS"},
        {"s7", "C50", "50% COINS: MIN. 6 ACTIVE PLAYERS"},
        {"s7", "C100", "100% COINS: MIN. 12 ACTIVE PLAYERS"},
        {"s7", "R", "REWARDS / BADGES: MIN. 12 A. P."},
    };
    // EXPECT rather than ASSERT lets the loop go on after a wrong row, so one run lists them all
    // with group and child.
    for (const Row& row : rows)
        EXPECT_EQ(Label(popUp, row.group, row.child), row.text) << row.group << "/" << row.child;
    // The amount sits in a second label, "Value", beside the caption checked in the table.
    EXPECT_EQ(Label(popUp, "s0", "S2_prizepool", "Value"), "<sprite=0> 1200");
    EXPECT_EQ(Label(popUp, "s0", "joinfee", "Value"), "<sprite=0> 50");
    // The founder row is shown or hidden by its scale, not by its active flag, so 1 means visible.
    EXPECT_EQ(popUp->FindChild(Path("s0", "S2_Founder"))->transform.LocalScale().x, 1);
}

TEST_F(PopUpTest, TheWholeDurationCountsEveryCompetitionAndTheBreaksBetweenThem) {
    // 3 x 60 min + 2 x 15 min = 210 min.
    EXPECT_EQ(TCInfoPopUpManager::TotalDurationSeconds(Alps()), 12600);
    // Breaks count only between competitions, one fewer than cCount: a single competition has none
    // and lasts 60 x 60 = 3600 seconds.
    CustomTournamentConfig one = Alps();
    one.cCount = 1;
    EXPECT_EQ(TCInfoPopUpManager::TotalDurationSeconds(one), 3600);
}

TEST_F(PopUpTest, SettingsLeftOffReadAsDisabledOrAnyAndAnUnknownOrderLeavesItsRow) {
    CustomTournamentConfig t = Alps();
    t.trialJumps = 0;
    // With no paid attempts the price part of the row goes too, although attemptCost is still 40.
    t.attemptsPaid = 0;
    t.rMinLevel = t.rMaxLevel = 0;
    // The rating gets bounds while the level loses them, the reverse of Alps(), so that both rows
    // are seen in both forms.
    t.rMinRating = 100;
    t.rMaxRating = 900;
    // The same "00:00" at both ends stands for no limit, not for an opening of zero length.
    t.dayTimeStart = t.dayTimeEnd = "00:00";
    t.orderType = 0;
    GameObject* popUp = Filled(t);
    EXPECT_EQ(Label(popUp, "s3", "S11_attt"), "TRIAL: DISABLED");
    EXPECT_EQ(Label(popUp, "s3", "S11_attp"), "PAID: DISABLED");
    EXPECT_EQ(Label(popUp, "s4", "S2_rlevel"), "LEVEL OVERALL: ANY");
    EXPECT_EQ(Label(popUp, "s4", "S2_rrating"), "RATING: 100 - 900");
    EXPECT_EQ(Label(popUp, "s1", "S2_openfromto"), "WORKING HOURS: WHOLE DAY");
    EXPECT_EQ(Label(popUp, "s1", "S2_classorder"), "GENERAL CLASSIFICATION ORDER: BY POINTS");
    t.orderType = 2;
    // Needs a new pop-up: the row of the first already holds "BY POINTS", which would hide that
    // order 2 writes nothing.
    EXPECT_EQ(Label(Filled(t), "s1", "S2_classorder"), "");
}

// The two rows follow different rules. The earnings depend on the player's id matching the
// creator's, while the founder row depends only on the creator's id: the last case has a matching
// id of 10 characters and so shows the earnings without the founder.
TEST_F(PopUpTest, OnlyTheFounderSeesTheEarningsAndAShortIdHidesTheFounderRow) {
    struct Case {
        const char* player;
        const char* creator;
        bool earnings;
        bool founderRow;
    };
    for (const Case c :
         {Case{"founder_uid_1", "founder_uid_1", true, true}, Case{"other_uid_22", "founder_uid_1", false, true},
          Case{"", "", false, false}, Case{"0123456789", "0123456789", true, false}}) {
        SCOPED_TRACE(c.player);
        // Must come before Filled(), which decides on the earnings row.
        GlobalVariables::SetUIDR(c.player);
        CustomTournamentConfig t = Alps();
        t.data.creatorUID = c.creator;
        GameObject* popUp = Filled(t);
        GameObject* earnings = popUp->FindChild(Path("s5", "earnings"));
        // This row is hidden by its active state and stays in the tree, so it can be looked up in
        // the hidden cases as well.
        EXPECT_EQ(earnings->ActiveInHierarchy(), c.earnings);
        if (c.earnings) {
            EXPECT_EQ(Label(popUp, "s5", "earnings"), "TOTAL EARNINGS:");
            EXPECT_EQ(Label(popUp, "s5", "earnings", "Value"), "<sprite=0> 75");
        }
        EXPECT_EQ(popUp->FindChild(Path("s0", "S2_Founder"))->transform.LocalScale().x, c.founderRow ? 1 : 0);
    }
}

}  // namespace

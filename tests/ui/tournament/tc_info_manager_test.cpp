// The cup scene's information panel over tournament records in each of their states, with the
// online services and the wallet as recording doubles: what it writes and shows, the results tab
// it opens, what its clock does once it runs out, and the join, play and buy-attempts buttons
// tapped as a player would.
#include "engine/ui/ui_image.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "tests/ui/tournament/cup_panel_fixture.h"
#include "ui/widgets/countdown.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Attempt = PlayerProperties::attType;
const std::string Content = TCInfoManager::ContentPath;

struct StateCase {
    const char* name;
    // Edits a fresh Running() record, so a case states just its difference from a tournament in
    // its second competition with 600 seconds left.
    std::function<void(CustomTournamentConfig&)> change;
    const char* title;
    // Status, tit, Hill, Creator, Duration, Winner; "-" for an inactive line.
    std::vector<std::string> lines;
    const char* timerLabel;  // null: the timer is hidden
    // 0 is the tab with the competition's results; among these cases only the one holding a ticket
    // expects it.
    int tab;
};

// One panel receives the records one after another, so each case also proves that the lines of the
// case before are taken back: going from the break to closed, "tit" and "Hill" must become
// inactive again.
TEST_F(CupPanelTest, EachStateWritesItsLinesAndTimerAndOpensItsResultsTab) {
    const StateCase cases[] = {
        {"announced",
         [](CustomTournamentConfig& t) { t.data.state = 0; },
         "ALPS (S1): INFO",
         {"STARTS: 10:00 01-02-2027 [UTC]", "-", "-", "-", "-", "-"},
         "STARTS IN:",
         1},
        {"competing without a ticket",
         [](CustomTournamentConfig&) {},
         "ALPS (S1): COMP. 2 / 3",
         {"-", "CURRENT COMPETITION:", "HILL: TITISEE (HS142)", "CREATOR: MAKER", "DURATION: 1h 30m", "-"},
         "TIME LEFT:",
         1},
        {"competing with a ticket",
         [](CustomTournamentConfig& t) { t.data.hasTicket = true; },
         "ALPS (S1): COMP. 2 / 3",
         {"-", "CURRENT COMPETITION:", "HILL: TITISEE (HS142)", "CREATOR: MAKER", "DURATION: 1h 30m", "-"},
         "TIME LEFT:",
         0},
        {"competing on a hill not known yet",
         [](CustomTournamentConfig& t) { t.data.hillSize.clear(); },
         "ALPS (S1): COMP. 2 / 3",
         {"-", "CURRENT COMPETITION:", "-", "-", "DURATION: 1h 30m", "-"},
         "TIME LEFT:",
         1},
        {"on a break",
         [](CustomTournamentConfig& t) { t.data.stateInternal = 2; },
         "ALPS (S1): COMP. 2 / 3",
         {"-", "CURRENT STATE:", "BREAK: 15 MINS", "-", "-", "-"},
         "TIME LEFT:",
         1},
        {"closed",
         [](CustomTournamentConfig& t) { t.data.stateInternal = 3; },
         "ALPS (S1): COMP. 2 / 3",
         {"CLOSED. OPEN AT: 08:00 - 20:00 [UTC]", "-", "-", "-", "-", "-"},
         nullptr,
         1},
        {"finished with a winner",
         [](CustomTournamentConfig& t) {
             t.data.state = 2;
             t.data.leaderUID = "winner_uid_1";
             t.data.leaderName = "ANNA";
         },
         "ALPS (S1): FINISHED",
         {"-", "WINNER:", "-", "-", "-", "ANNA"},
         nullptr,
         1},
        {"finished without the winner's id",
         [](CustomTournamentConfig& t) {
             t.data.state = 2;
             // Five characters are too few for a user id, so the name beside it is ignored and the
             // line reads "NO WINNER".
             t.data.leaderUID = "short";
             t.data.leaderName = "ANNA";
         },
         "ALPS (S1): FINISHED",
         {"-", "WINNER:", "-", "-", "-", "NO WINNER"},
         nullptr,
         1},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTournamentConfig t = Running();
        c.change(t);
        // The change is applied before the panel sees the record; Show then runs two frames, and
        // the checks below read the settled panel.
        Show(t);
        EXPECT_TRUE(Visible("Holder"));
        EXPECT_EQ(TextOf("Holder/Title 1"), c.title);
        std::vector<std::string> lines;
        for (const char* name : {"Status", "tit", "Hill", "Creator", "Duration", "Winner"})
            lines.push_back(LineOf(name));
        EXPECT_EQ(lines, c.lines);
        // The timer hides by scale while the lines above go inactive, hence Visible here and
        // LineOf there.
        EXPECT_EQ(Visible("Holder/Timer"), c.timerLabel != nullptr);
        if (c.timerLabel) {
            EXPECT_EQ(TextOf("Holder/Timer/Desc"), c.timerLabel);
        }
        EXPECT_EQ(tabs->OpenedSection(), c.tab);
        EXPECT_EQ(TCInfoManager::cid, 1);
        EXPECT_EQ(TCInfoManager::page, 0);
    }
}

TEST_F(CupPanelTest, ThePanelWaitsHiddenForItsDataAndKeepsDataThatCameBeforeItStarted) {
    EXPECT_FALSE(Visible("Holder"));
    UiNode canvas(GameObject::Find("CanvasX"));
    // A second panel under the same canvas, since the fixture's own has already run its first
    // frames.
    TCInfoManager* early = TCInfoPanel::Build(canvas, {984, TCInfoPanel::PortraitHeight});
    // No frame has run on this panel yet, so the data arrives before its start, which must not
    // hide the holder again.
    early->SetData(Running());
    Frame(2);
    // Read through early itself, because Visible and TextOf look into the fixture's panel.
    EXPECT_EQ(early->GetGameObject().FindChild("Holder")->transform.LocalScale().x, 1);
    EXPECT_EQ(TextOf("Holder/Title 1"), "") << "the panel shown by the test has had no data";
}

TEST_F(CupPanelTest, TheLinksOpenTheUserInfoOfTheFounderTheHillCreatorAndTheWinner) {
    CustomTournamentConfig t = Running();
    // The founder of the tournament and the creator of the hill are separate people in the record:
    // creatorUID belongs to the "Founder" line, hillCreatorUID from Running() to the "Creator"
    // line.
    t.data.creatorName = "FOUNDING FATHER";
    t.data.creatorUID = "founder_uid_1";
    Show(t);
    EXPECT_EQ(LineOf("Founder"), "FOUNDER: FOUNDING FATHER");
    TapPart(Content + "/Founder");
    TapPart(Content + "/Creator");
    // The winner's line is active only in a finished tournament, so its link needs a second Show
    // before it can be tapped.
    t.data.state = 2;
    t.data.leaderUID = "winner_uid_1";
    t.data.leaderName = "ANNA";
    Show(t);
    TapPart(Content + "/Winner");
    EXPECT_EQ(calls.users, (std::vector<std::string>{"founder_uid_1", "maker_uid_0001", "winner_uid_1"}));
    // Ten characters are no user id the server gives.
    t.data.creatorUID = "0123456789";
    Show(t);
    EXPECT_EQ(LineOf("Founder"), "-");
}

struct ClockCase {
    const char* name;
    std::function<void(CustomTournamentConfig&)> change;
    // Time run after Show, whose own two frames add another 0.2 s.
    float seconds;
    int refreshes;
};

TEST_F(CupPanelTest, TheClockFetchesTheTournamentAgainFiveSecondsAfterZeroAndEveryFiveAfter) {
    const ClockCase cases[] = {
        // 2 s to zero, the clock's zero second, then 5 s: the first call lies 7 to 8 s on, within
        // the clock's tenth of the second it started in.
        {"announced, 8.5 s on", [](CustomTournamentConfig& t) { t.data.state = 0; }, 8.5f, 1},
        {"announced, 13.5 s on", [](CustomTournamentConfig& t) { t.data.state = 0; }, 13.5f, 2},
        {"announced, 7 s on", [](CustomTournamentConfig& t) { t.data.state = 0; }, 7, 0},
        {"competing", [](CustomTournamentConfig&) {}, 8.5f, 1},
        {"on a break", [](CustomTournamentConfig& t) { t.data.stateInternal = 2; }, 8.5f, 1},
        {"closed until the opening", [](CustomTournamentConfig& t) { t.data.stateInternal = 3; }, 8.5f, 1},
        {"finished 30 s ago without a next one",
         [](CustomTournamentConfig& t) {
             // A negative nextAction counts the seconds since the end. At 30 the tournament is
             // fetched again within 1.5 s, at 60 not once in 12 s.
             t.data.state = 2;
             t.data.nextAction = -30;
         },
         1.5f, 1},
        {"finished 60 s ago",
         [](CustomTournamentConfig& t) {
             t.data.state = 2;
             t.data.nextAction = -60;
         },
         12, 0},
        {"finished 30 s ago with a next one",
         [](CustomTournamentConfig& t) {
             t.data.state = 2;
             t.data.nextAction = -30;
             // With the id of a next tournament known there is nothing left to wait for: the same
             // 30 seconds give no fetch.
             t.data.tidNext = 13;
         },
         12, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTournamentConfig t = Running();
        // Set before the case's own change, so that the finished cases can replace the 2 seconds
        // with their negative value.
        t.data.nextAction = 2;
        c.change(t);
        // Cleared before Show, so that a fetch made while the data is taken in counts for this
        // case and those of the case before do not.
        calls.refreshes = 0;
        Show(t);
        Seconds(c.seconds);
        EXPECT_EQ(calls.refreshes, c.refreshes);
    }
}

TEST_F(CupPanelTest, ARunningTournamentFetchesItsResultsSilentlyEveryFiveSeconds) {
    CustomTournamentConfig t = Running();
    t.data.state = 0;
    Show(t);
    EXPECT_EQ(calls.resultFetches, std::vector<bool>{false}) << "the tab opened by a tap's handler";
    Seconds(12);
    EXPECT_EQ(calls.resultFetches.size(), 1u) << "nothing repeats before the tournament runs";
    // The record starts anew here, so the checks below cover the running tournament alone.
    calls.resultFetches.clear();
    Show(Running());
    // With the two frames of Show this makes 4.7 s, just short of the first repeat, so only the
    // fetch of the opened tab is there.
    Seconds(4.5f);
    EXPECT_EQ(calls.resultFetches, std::vector<bool>{false});
    // Now about 14.1 s have passed: the repeats at 5 and 10 s have come, the one at 15 s has not.
    // They are silent, unlike the first fetch.
    Seconds(9.4f);
    EXPECT_EQ(calls.resultFetches, (std::vector<bool>{false, true, true}));
}

TEST_F(CupPanelTest, TheCompetitionCountdownCountsUnseenFromOneSecondLessThanTheCompetitionHasLeft) {
    // The panel is given no pointer to this countdown, so the objects must carry the names it is
    // looked up by.
    GameObject* timerCanvas = GameObject::Create(Countdown::CanvasName);
    Countdown* countdown = Countdown::Build(*timerCanvas);
    struct Case {
        int nextAction;
        int stateInternal;
        float started;  // 0: not started
    };
    // The countdown gets nextAction less one: 600 starts it at 599 and 6 at 5. With 5 left it does
    // not start, nor on a break, however long that lasts.
    for (const Case c : {Case{600, 1, 599}, Case{6, 1, 5}, Case{5, 1, 0}, Case{600, 2, 0}}) {
        SCOPED_TRACE(c.nextAction);
        // Clears the countdown of the case before; otherwise the one started with 6 seconds left
        // could still be running when 5 are checked.
        countdown->StartCountdown(0, nullptr);
        CustomTournamentConfig t = Running();
        t.data.nextAction = c.nextAction;
        t.data.stateInternal = c.stateInternal;
        // Called directly instead of through Show, because a frame would already take 0.1 s off
        // the remaining time compared below.
        panel->SetData(t);
        EXPECT_EQ(countdown->Running(), c.started > 0);
        if (c.started > 0) {
            EXPECT_FLOAT_EQ(countdown->Remaining(), c.started);
        }
        EXPECT_EQ(timerCanvas->FindChild(Countdown::ObjectName)->transform.LocalScale().x, 0);
    }
}

TEST_F(CupPanelTest, TheNeighbourButtonsOpenThePreviousAndTheNextTournament) {
    // tidNext keeps its default for the first Show, so the next button must stay hidden until 13
    // is set.
    CustomTournamentConfig t = Running();
    t.data.tidPrev = 11;
    Show(t);
    EXPECT_TRUE(Visible("Holder/PrevTC"));
    EXPECT_FALSE(Visible("Holder/NextTC"));
    TapPart("Holder/PrevTC");
    t.data.tidNext = 13;
    Show(t);
    TapPart("Holder/NextTC");
    EXPECT_EQ(calls.opened, (std::vector<int>{11, 13}));
}

struct JoinCase {
    const char* name;
    std::function<void(CustomTournamentConfig&)> change;
    const char* question;  // what the join button asks; null: no button
};

TEST_F(CupPanelTest, TheJoinButtonShowsWithFreePlacesAndAsksForTheFeeOrTellsTheRequirements) {
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, 300);  // level 10
    const JoinCase cases[] = {
        {"no free place", [](CustomTournamentConfig& t) { t.data.ticketsLeft = 0; }, nullptr},
        {"a ticket held", [](CustomTournamentConfig& t) { t.data.hasTicket = true; }, nullptr},
        {"finished", [](CustomTournamentConfig& t) { t.data.state = 2; }, nullptr},
        {"free to join", [](CustomTournamentConfig&) {}, "DO WANT TO JOIN TOURNAMENT ALPS?"},
        {"with a fee",
         [](CustomTournamentConfig& t) {
             // Both parts make up the price: 30 + 20 = 50, in the question and on the button.
             t.rJoinFee = 30;
             t.data.rJoinFeeBase = 20;
         },
         "DO WANT TO JOIN TOURNAMENT ALPS FOR 50 COINS?"},
        {"the level met",
         [](CustomTournamentConfig& t) {
             t.rMinLevel = 5;
             // The player's level 10 equals the upper limit and still passes, so the limit is
             // inclusive.
             t.rMaxLevel = 10;
         },
         "DO WANT TO JOIN TOURNAMENT ALPS?"},
        {"below the level",
         [](CustomTournamentConfig& t) {
             t.rMinLevel = 11;
             t.rMaxLevel = 20;
         },
         "YOU CANNOT JOIN THE TOURNAMENT. REQUIRED LEVEL: 11 - 20"},
        {"below the level, the rating met",
         [](CustomTournamentConfig& t) {
             t.rMinLevel = 11;
             t.rMaxLevel = 20;
             // The rating of 300 lies within 100 to 900, but once the level fails the message
             // lists both requirements, met or not.
             t.rMinRating = 100;
             t.rMaxRating = 900;
         },
         "YOU CANNOT JOIN THE TOURNAMENT. REQUIRED LEVEL: 11 - 20, REQUIRED RATING: 100 - 900"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTournamentConfig t = Running();
        c.change(t);
        Show(t);
        EXPECT_EQ(Visible("Holder/JoinTC"), c.question != nullptr);
        if (!c.question) continue;
        // The total is on the button in every case that shows it: "<sprite=0> 0" when joining is
        // free, also for a player the requirements will refuse.
        EXPECT_EQ(TextOf("Holder/JoinTC/Text"), "<sprite=0> " + std::to_string(t.GetJoinFeeTotal()));
        TapPart("Holder/JoinTC");
        // The wording decides where to look: a refusal starts with "YOU" and is an information
        // dialog, the questions start with "DO" and ask for a confirmation.
        const bool refused = std::string(c.question).starts_with("YOU");
        EXPECT_EQ(Shown(refused ? "InformationDialog" : "ConfirmationDialog"), c.question);
        // Closes the dialog unanswered, so the next case starts without it and no join may be
        // recorded by the end of the loop.
        manager->KillAllDialogs(0);
        Frame();
    }
    EXPECT_TRUE(calls.joins.empty());
}

TEST_F(CupPanelTest, AConfirmedJoinPaysTheFeeThroughTheServicesAndOpensTheCompetitionResults) {
    CustomTournamentConfig t = Running();
    t.rJoinFee = 30;
    t.data.rJoinFeeBase = 20;
    Show(t);
    // Without a ticket the panel opens tab 1, so the 0 expected at the end can only come from the
    // join.
    ASSERT_EQ(tabs->OpenedSection(), 1);
    TapPart("Holder/JoinTC");
    Confirm();
    ASSERT_EQ(calls.joins.size(), 1u);
    // The join service takes the tournament's id as text, while the one that opens a tournament
    // takes a number.
    EXPECT_EQ(calls.joins[0].tid, "12");
    EXPECT_EQ(calls.joins[0].fee, 50);
    EXPECT_EQ(calls.joins[0].password, "");
    EXPECT_EQ(tabs->OpenedSection(), 0);
}

struct PasswordCase {
    const char* name;
    const char* password;
    bool strict;
    const char* typed;       // null: no password asked
    // The password handed to the join, not the one in the record: "ab" is too short to count, so
    // that join goes out with an empty one.
    const char* joinedWith;  // null: no join
};

TEST_F(CupPanelTest, APasswordOfThreeOrMoreCharactersIsAskedFirst) {
    // The comparison is exact: for "abc" neither "ABC" nor "abcd" passes. In strict mode the
    // record holds "***", so nothing is compared here and the typed "secret" is passed on as it
    // is.
    const PasswordCase cases[] = {
        {"no password", "", false, nullptr, ""},
        {"two characters are no password", "ab", false, nullptr, ""},
        {"the right password", "abc", false, "abc", "abc"},
        {"another case", "abc", false, "ABC", nullptr},
        {"a longer text", "abc", false, "abcd", nullptr},
        {"a strict server checks it itself", "***", true, "secret", "secret"},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.joins.clear();
        ServerConfig config;
        config.strictMode = c.strict;
        GlobalVariables::SetServerConfig(config);
        CustomTournamentConfig t = Running();
        t.password = c.password;
        Show(t);
        TapPart("Holder/JoinTC");
        if (c.typed) {
            EXPECT_EQ(Shown("InputDialog"), "ENTER PASSWORD:");
            Type(c.typed);
        }
        if (c.joinedWith) {
            EXPECT_EQ(Shown(), "DO WANT TO JOIN TOURNAMENT ALPS?");
            Confirm();
            ASSERT_EQ(calls.joins.size(), 1u);
            EXPECT_EQ(calls.joins[0].password, c.joinedWith);
        } else {
            Frame(2);
            EXPECT_EQ(Shown(), "");
            // A wrong password closes the input dialog as well, instead of asking a second time.
            EXPECT_EQ(Shown("InputDialog"), "");
            EXPECT_TRUE(calls.joins.empty());
        }
        manager->KillAllDialogs(0);
        Frame();
    }
    // The server config is global, and the last case left it strict; the default is put back for
    // the tests that follow.
    GlobalVariables::SetServerConfig(ServerConfig());
}

struct PlayCase {
    const char* name;
    int nextAction;
    bool ticket;
    int freeUsed, paidUsed, paidBought;
    bool play, buy;
};

// Running() grants two free attempts and sells up to four. With both free ones used, one of two
// bought ones spent leaves play; two of two leaves buying; four of four leaves neither. Five
// seconds before the end neither button shows, whatever is left.
TEST_F(CupPanelTest, ThePlayButtonNeedsATicketAnAttemptAndMoreThanFiveSecondsElseTheBuyButtonOffersAttempts) {
    const PlayCase cases[] = {
        {"free attempts left", 600, true, 1, 0, 0, true, false},
        {"six seconds left", 6, true, 0, 0, 0, true, false},
        {"five seconds left", 5, true, 0, 0, 0, false, false},
        {"no ticket", 600, false, 0, 0, 0, false, false},
        {"bought attempts left", 600, true, 2, 1, 2, true, false},
        {"all used, more may be bought", 600, true, 2, 2, 2, false, true},
        {"all used, the most bought", 600, true, 2, 4, 4, false, false},
        {"all used, five seconds left", 5, true, 2, 0, 0, false, false},
    };
    int tid = 100;
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTournamentConfig t = Running();
        // Attempts are stored per tournament and competition, so each case takes an id of its own;
        // with a shared one the used attempts would add up from case to case.
        t.data.tid = ++tid;
        t.data.nextAction = c.nextAction;
        t.data.hasTicket = c.ticket;
        // The 1 is the competition's cid in Running(); attempts stored under another would not
        // count for the panel.
        for (int i = 0; i < c.freeUsed; ++i) PlayerProperties::UseAttempt(tid, 1, Attempt::FREE_USED);
        for (int i = 0; i < c.paidUsed; ++i) PlayerProperties::UseAttempt(tid, 1, Attempt::PAID_USED);
        PlayerProperties::AddPaidAttempts(tid, 1, c.paidBought);
        Show(t);
        EXPECT_FALSE(Visible("Holder/PlayTC")) << "only once the hill is stored";
        // Stands in for the moment the hill is stored, after which the panel chooses between the
        // play and the buy button.
        panel->ShowStartButton(0);
        Frame();
        EXPECT_EQ(Visible("Holder/PlayTC"), c.play);
        EXPECT_EQ(Visible("Holder/BuyAtt"), c.buy);
        if (c.buy) {
            EXPECT_EQ(TextOf("Holder/BuyAtt"), "<sprite=0> 40");
        }
        if (!c.play) continue;
        TapPart("Holder/PlayTC");
        EXPECT_EQ(calls.cupJumps, 1);
        calls.cupJumps = 0;
    }
}

struct BuyCase {
    const char* name;
    int coins;
    bool paymentPasses;
    bool serverAgrees;
    // What the wallet was asked for, not what went through: a failed payment still leaves 40 here,
    // while too few coins stop the purchase before the wallet is asked.
    std::vector<int> paid;
    int bought;
    const char* dialogAfter;
};

TEST_F(CupPanelTest, BoughtAttemptsCountOnlyOnceTheWalletAndTheServerAgreed) {
    const BuyCase cases[] = {
        {"bought", 1000, true, true, {40}, 2, ""},
        {"too few coins", 39, true, true, {}, 0, ""},
        {"the payment failed", 1000, false, true, {40}, 0, "ERROR"},
        {"the server did not confirm", 1000, true, false, {40}, 0, ""},
    };
    int tid = 200;
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.paid.clear();
        calls.purchases.clear();
        coins = c.coins;
        paymentPasses = c.paymentPasses;
        CustomTournamentConfig t = Running();
        t.data.tid = ++tid;
        t.data.hasTicket = true;
        // Uses up both free attempts, since the buy button is offered only when none is left.
        for (int i = 0; i < 2; ++i) PlayerProperties::UseAttempt(tid, 1, Attempt::FREE_USED);
        Show(t);
        panel->OpenHillButton();
        Frame();
        TapPart("Holder/BuyAtt");
        EXPECT_EQ(Shown(), "DO YOU WANT TO BUY 2 COMPETITION ATTEMPTS FOR 40 COINS?");
        TapButton("ConfirmationDialog/Objects/ButtonConfirm");
        Frame(2);
        EXPECT_EQ(calls.paid, c.paid);
        // Running the kept continuation is the server's consent. The list is empty when the coins
        // did not suffice or the payment failed, so it is checked first.
        if (c.serverAgrees && !calls.purchases.empty()) calls.purchases.front()();
        Frame(2);
        // One purchase adds the two attempts of attemptPaidQuant, and only after the continuation
        // has run; a payment without it leaves 0.
        EXPECT_EQ(PlayerProperties::GetAttempts(tid, 1, Attempt::PAID_BOUGHT), c.bought);
        EXPECT_EQ(Visible("Holder/PlayTC"), c.bought > 0);
        EXPECT_EQ(Shown(c.paymentPasses ? "ConfirmationDialog" : "InformationDialog"), c.dialogAfter);
        manager->KillAllDialogs(0);
        Frame();
    }
}

TEST_F(CupPanelTest, TheTrophyShowsFaintlyOverTheBackdropOnlyForATournamentWithACode) {
    CustomTournamentConfig t = Running();
    t.CTCcode = "AB";
    Show(t);
    auto* image = Part("Holder/Mask/TrophyImage")->GetComponent<UiImage>();
    // Two characters do not count as a code: the image keeps the opaque colour of the backdrop.
    // With the three of "ABC" it turns white at a tenth of full opacity.
    EXPECT_EQ(image->Color(), glm::vec4(20, 68, 50, 255) / 255.0f);
    t.CTCcode = "ABC";
    Show(t);
    EXPECT_EQ(image->Color(), glm::vec4(1, 1, 1, 0.1f));
}

}  // namespace

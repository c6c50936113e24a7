// The duration texts of the clocks, the countdown's late texts and refresh interval, and the
// one-shot timer's ready flag.
#include "ui/widgets/clock_tick.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "tests/support/store_fixture.h"
#include "ui/widgets/timer.h"

#include <gtest/gtest.h>

namespace {

// Two static formatters are checked against tables of limits, then live clocks and timers are run
// on a headless engine. A ClockTick is armed with SetTimer and moved on by calling Tick directly,
// so its tests need no real time; the Timer test runs engine frames instead. The clock writes into
// the Text of a child label, which is where the tests read it.
TEST(ClockTickFormat, GivesTheTournamentDurationTexts) {
    struct Case {
        int seconds;
        bool alternative;
        const char* text;
    };
    // The cases stand on both sides of each limit. 90061 s is 1 day, 1 hour and 61 s, and the rest
    // is dropped; exactly 10 days keeps the D and H form, and one second more changes it. The
    // alternative form gives whole minutes from 181 s (181 / 60 = 3) up to and including 7200 s,
    // and the bare number of seconds at 180.
    const Case cases[] = {
        {0, false, "00:00:00"},     {59, false, "00:00:59"}, {3599, false, "00:59:59"}, {3600, false, "01:00:00"},
        {86399, false, "23:59:59"}, {86400, false, "1D 0H"}, {90061, false, "1D 1H"},   {864000, false, "10D 0H"},
        {864001, false, "10 days"}, {5400, true, "90 min"},  {7200, true, "120 min"},   {7201, true, "2H"},
        {181, true, "3 min"},       {180, true, "180"},      {90061, true, "1D 1H"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockTick::Format(c.seconds, c.alternative), c.text) << c.seconds;
}

TEST(ClockTickFormat, GivesMinutesAsHoursAndDays) {
    struct Case {
        int minutes;
        const char* text;
    };
    // 1500 minutes = 1 day (1440) + 60: the hour part keeps its trailing space.
    const Case cases[] = {{5, "5 MIN"},   {60, "60 MIN"},  {61, "1h 1m"},    {120, "2h "},       {300, "5h "},
                          {1440, "24h "}, {1441, "1d 1m"}, {1500, "1d 1h "}, {1501, "1d 1h 1m"}, {2880, "2d "}};
    // The upper limits belong to the smaller unit: 60 is still minutes and 1440 still 24 hours. A
    // part that is zero is left out, so 1441 gives a day and a minute without hours.
    for (const Case& c : cases) EXPECT_EQ(ClockTick::FormatMinsSimple(c.minutes), c.text) << c.minutes;
}

class ClockTickTest : public EngineStoreTest {
protected:
    ClockTick* MakeClock() {
        UiNode node(GameObject::Create("Clock"));
        node.Label("Text", "");
        return node.Object()->AddComponent<ClockTick>();
    }
    std::string Shown(ClockTick* clock) { return clock->GetGameObject().GetComponentInChildren<Text>()->GetText(); }
};

TEST_F(ClockTickTest, ALateCountdownRefreshesAtAnIntervalByHowLateItIs) {
    struct Case {
        int armed, interval;
    };
    // At -180 the clock still has the 5 s interval of a running countdown; -200 already takes 30
    // and -4000 takes 300.
    for (const Case c : {Case{-4000, 300}, Case{-200, 30}, Case{10, 5}, Case{-180, 5}}) {
        ClockTick* clock = MakeClock();
        int refreshes = 0;
        clock->SetTimer(c.armed, [&] { ++refreshes; });
        EXPECT_EQ(clock->repeatSeconds, c.interval) << c.armed;
        Destroy(&clock->GetGameObject());
    }
    ClockTick* clock = MakeClock();
    int refreshes = 0;
    clock->SetTimer(2, [&] { ++refreshes; });
    // 2, 1, 0, then late: -5 is the first multiple of 5 below zero.
    for (int tick = 0; tick < 10 * 8; ++tick) clock->Tick();
    // Ten ticks make one second, so 80 ticks take 8 from the armed 2 and end at -6. On the way -5
    // is passed once and -10 is not reached, hence a single refresh.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(clock->seconds, -6);
}

TEST_F(ClockTickTest, ShowsWaitingTextsOnceLate) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c : {Case{65, "00:01:05"}, Case{-1, "WAIT"}, Case{-5, "WAIT"}, Case{-6, "WAIT..."},
                         Case{-15, "WAIT..."}, Case{-16, "LATE (?)"}}) {
        // A new clock for each case, ticked once: the first tick shows the armed value itself, as
        // 65 gives 00:01:05.
        ClockTick* clock = MakeClock();
        clock->SetTimer(c.seconds, {});
        clock->Tick();
        EXPECT_EQ(Shown(clock), c.text) << c.seconds;
        Destroy(&clock->GetGameObject());
    }
}

TEST_F(ClockTickTest, AnIdleClockShowsNothing) {
    ClockTick* clock = MakeClock();
    // SetTimer is not called, so the label keeps its empty text however many frames run.
    engine->RunFrames(30);
    EXPECT_EQ(Shown(clock), "");
}

TEST_F(ClockTickTest, TheTimerOnTheManagerStartsReadyAndAnyOtherAfterFiveSeconds) {
    Timer* manager = GameObject::Create("_Manager")->AddComponent<Timer>();
    Timer* other = GameObject::Create("Leaderboard")->AddComponent<Timer>();
    engine->RunFrame();
    EXPECT_TRUE(manager->Go);
    EXPECT_FALSE(other->Go);
    // At 60 frames a second the 2 s run takes 120 frames, and 125 leave a margin. Had the second
    // call restarted it with 10 s, Go would still be false then.
    manager->AcivateTimer(2);
    manager->AcivateTimer(10);  // a run is not restarted
    engine->RunFrames(125);
    EXPECT_TRUE(manager->Go);
    EXPECT_FALSE(other->Go);
    // With the 126 frames before, this makes 306, just past the 300 of the other timer's 5 s.
    engine->RunFrames(180);
    EXPECT_TRUE(other->Go);
}

}  // namespace

// A tournament's clock at one second before and at each change of its schedule and of its daily
// opening hours, including hours that wrap past midnight.
#include "server/tournaments/tournament_clock.h"

#include <gtest/gtest.h>

namespace {

using LocalServer::TournamentClockAt;
using LocalServer::TournamentRow;

constexpr int64_t kTenOClock = 1925028000;  // 1 January 2031, 10:00 UTC
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

// scDur and scBreak are minutes while start is in seconds, as the expected times of the cases
// show. Leaving out from and to gives empty opening hours, and such a tournament is open all day.
TournamentRow Schedule(int64_t start, int64_t scDur, int64_t scBreak, int64_t cCount, std::string from = "",
                       std::string to = "") {
    TournamentRow row;
    row.startUtc = start;
    row.scDur = scDur;
    row.scBreak = scBreak;
    row.cCount = cCount;
    row.worksFrom = std::move(from);
    row.worksTo = std::move(to);
    return row;
}

// now is the moment asked about, the rest is the expected answer. state is 0 before the start, 1
// while the tournament runs and 2 from the end on. stateInternal divides the running time into 1
// for a competition, 2 for a break and 3 for closed hours, and is 0 otherwise. cid is -1 until the
// start, then the competition's index from 0; a break keeps the index of the competition before
// it, and the end keeps the last.
struct ClockCase {
    const char* name;
    TournamentRow row;
    int64_t now;
    int state, stateInternal, cid;
    int64_t nextAction;
};

TEST(TournamentClock, ChangesStateAtEachStepOfTheScheduleAndOfTheOpeningHours) {
    // Two competitions of 30 minutes with one break of 10 between them last 70 minutes, since no
    // break follows the last one.
    const TournamentRow allDay = Schedule(kTenOClock, 30, 10, 2);
    const TournamentRow midnightToMidnight = Schedule(kTenOClock, 30, 10, 2, "00:00", "00:00");
    const TournamentRow untilDayEnd = Schedule(kTenOClock, 30, 10, 2, "00:00", "24:00");
    // Opens a quarter of an hour after the start and closes during the second competition.
    const TournamentRow morning = Schedule(kTenOClock, 30, 10, 2, "10:15", "10:50");
    // From 21:00 for six hours, open only from 22:00 to 02:00.
    const TournamentRow night = Schedule(kTenOClock + 11 * kHour, 360, 0, 1, "22:00", "02:00");
    // nextAction counts the seconds to the nearest change, whether of the schedule or of the
    // opening hours. In the morning rows the second competition starts at 10:40 and would run to
    // 11:10, but closing at 10:50 cuts its count to 10 minutes. From closing the count is 20
    // minutes, to the end at 11:10, because that comes before the next opening.
    const ClockCase cases[] = {
        {"before the start", allDay, kTenOClock - 1, 0, 0, -1, 1},
        {"long before the start", allDay, kTenOClock - 3 * kHour, 0, 0, -1, 3 * kHour},
        {"first competition opens", allDay, kTenOClock, 1, 1, 0, 30 * kMinute},
        {"first competition's last second", allDay, kTenOClock + 30 * kMinute - 1, 1, 1, 0, 1},
        {"break opens", allDay, kTenOClock + 30 * kMinute, 1, 2, 0, 10 * kMinute},
        {"break's last second", allDay, kTenOClock + 40 * kMinute - 1, 1, 2, 0, 1},
        {"second competition opens", allDay, kTenOClock + 40 * kMinute, 1, 1, 1, 30 * kMinute},
        {"last competition's last second", allDay, kTenOClock + 70 * kMinute - 1, 1, 1, 1, 1},
        {"the end", allDay, kTenOClock + 70 * kMinute, 2, 0, 1, 0},
        {"after the end", allDay, kTenOClock + 70 * kMinute + 59, 2, 0, 1, -59},
        {"00:00 to 00:00 is the whole day", midnightToMidnight, kTenOClock, 1, 1, 0, 30 * kMinute},
        {"00:00 to 24:00 is the whole day", untilDayEnd, kTenOClock + 40 * kMinute, 1, 1, 1, 30 * kMinute},
        {"started before opening", morning, kTenOClock, 1, 3, 0, 15 * kMinute},
        {"opening's last second", morning, kTenOClock + 15 * kMinute - 1, 1, 3, 0, 1},
        {"opening", morning, kTenOClock + 15 * kMinute, 1, 1, 0, 15 * kMinute},
        {"break while open", morning, kTenOClock + 30 * kMinute, 1, 2, 0, 10 * kMinute},
        {"second competition until closing", morning, kTenOClock + 40 * kMinute, 1, 1, 1, 10 * kMinute},
        {"closing's last second", morning, kTenOClock + 50 * kMinute - 1, 1, 1, 1, 1},
        {"closing", morning, kTenOClock + 50 * kMinute, 1, 3, 1, 20 * kMinute},
        {"ended while closed", morning, kTenOClock + 70 * kMinute, 2, 0, 1, 0},
        {"night: before opening", night, kTenOClock + 12 * kHour - 1, 1, 3, 0, 1},
        {"night: opening", night, kTenOClock + 12 * kHour, 1, 1, 0, 4 * kHour},
        {"night: past midnight", night, kTenOClock + 14 * kHour + 1, 1, 1, 0, 2 * kHour - 1},
        {"night: closing's last second", night, kTenOClock + 16 * kHour - 1, 1, 1, 0, 1},
        {"night: closing", night, kTenOClock + 16 * kHour, 1, 3, 0, kHour},
        {"night: the end", night, kTenOClock + 17 * kHour, 2, 0, 0, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LocalServer::TournamentMoment moment = TournamentClockAt(c.row, c.now);
        EXPECT_EQ(moment.state, c.state);
        EXPECT_EQ(moment.stateInternal, c.stateInternal);
        EXPECT_EQ(moment.cid, c.cid);
        // The count is signed: 59 seconds after the end it is -59, not clamped to 0.
        EXPECT_EQ(moment.nextAction, c.nextAction);
    }
}

}  // namespace

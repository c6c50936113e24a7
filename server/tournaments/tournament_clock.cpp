/*
 * Places a moment on a tournament's timetable by integer arithmetic on UTC seconds. Before the
 * start and from the end on, the schedule alone gives the answer. In between, dividing the elapsed
 * time by one period gives the competition and whether it is open or in its break; the opening
 * hours may then override that state and shorten the countdown.
 */
#include "server/tournaments/tournament_clock.h"

#include <algorithm>
#include <optional>

namespace LocalServer {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;

// "HH:mm" as seconds after midnight; "24:00" closes at the day's end.
std::optional<int64_t> SecondsOfDay(const std::string& text) {
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    for (size_t i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int64_t hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int64_t minutes = (text[3] - '0') * 10 + (text[4] - '0');
    if (minutes > 59 || hours > 24 || (hours == 24 && minutes > 0)) return std::nullopt;
    return (hours * 60 + minutes) * 60;
}

// The % operator keeps the sign of `value`, so the modulus is added back to land in 0 .. modulus -
// 1.
int64_t FloorMod(int64_t value, int64_t modulus) { return ((value % modulus) + modulus) % modulus; }

struct OpeningHours {
    int64_t from = 0;
    int64_t to = 0;
    bool wholeDay = true;

    bool IsOpenAt(int64_t second) const {
        if (wholeDay) return true;
        if (from < to) return second >= from && second < to;
        return second >= from || second < to;
    }

    // Seconds from `second` (of the day) to the next opening or closing.
    int64_t ToNextChange(int64_t second) const {
        const int64_t edge = IsOpenAt(second) ? to : from;
        // Open 22:00 to 02:00, at 23:00: the edge is 7200 and the second 82800, so -75600 wraps to
        // 10800, three hours.
        const int64_t wait = FloorMod(edge - second, kDay);
        return wait == 0 ? kDay : wait;
    }
};

OpeningHours HoursOf(const TournamentRow& row) {
    const std::optional<int64_t> from = SecondsOfDay(row.worksFrom);
    const std::optional<int64_t> to = SecondsOfDay(row.worksTo);
    // Compared within the day, so "00:00" to "24:00" counts as equal and means the whole day too.
    if (!from || !to || FloorMod(*from, kDay) == FloorMod(*to, kDay)) return {};
    return {*from, *to, false};
}

}  // namespace

int64_t CompetitionEndUtc(const TournamentRow& row, int64_t cid) {
    return row.startUtc + cid * (row.scDur + row.scBreak) * 60 + row.scDur * 60;
}

int64_t TournamentEndUtc(const TournamentRow& row) {
    return row.cCount <= 0 ? row.startUtc : CompetitionEndUtc(row, row.cCount - 1);
}

TournamentMoment TournamentClockAt(const TournamentRow& row, int64_t nowUtc) {
    if (nowUtc < row.startUtc) return {0, 0, -1, row.startUtc - nowUtc};
    const int64_t end = TournamentEndUtc(row);
    if (nowUtc >= end) return {2, 0, static_cast<int>(std::max<int64_t>(row.cCount - 1, 0)), -(nowUtc - end)};

    const int64_t open = row.scDur * 60;
    const int64_t period = (row.scDur + row.scBreak) * 60;
    const int64_t elapsed = nowUtc - row.startUtc;
    // With 60 minutes open and a 30 minute break, 6000 seconds after the start is 600 seconds into
    // competition 1, which has 3000 left.
    const int64_t within = elapsed % period;
    TournamentMoment moment{1, within < open ? 1 : 2, static_cast<int>(elapsed / period), 0};
    moment.nextAction = (within < open ? open : period) - within;

    const OpeningHours hours = HoursOf(row);
    if (hours.wholeDay) return moment;
    const int64_t second = FloorMod(nowUtc, kDay);
    if (!hours.IsOpenAt(second)) moment.stateInternal = 3;
    moment.nextAction = std::min(moment.nextAction, hours.ToNextChange(second));
    return moment;
}

}  // namespace LocalServer

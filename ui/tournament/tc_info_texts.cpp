/*
 * Maps a tournament record to texts and flags without touching any object, so the same record
 * gives the same view each time. ForState starts from an empty view, in which every line is
 * inactive, and lets the branch for the record's state fill in only its own lines. The clock's
 * seconds and the refresh flag are set together, since they decide when the panel asks for the
 * tournament again.
 */
#include "ui/tournament/tc_info_texts.h"

#include "ui/widgets/clock_tick.h"

namespace TCInfoTexts {
namespace {

// Values of data.state.
constexpr int Announced = 0;
constexpr int Running = 1;
constexpr int Finished = 2;
// Values of data.stateInternal, read only while the tournament is running. The numbers overlap
// with those above, so the two sets must not be mixed.
constexpr int Competing = 1;
constexpr int OnBreak = 2;
constexpr int Closed = 3;
// A finished tournament without a successor is asked again during its first minute, until the
// server names the next one.
constexpr int NextAwaitedFrom = -59;

std::string Range(int from, int to) { return std::to_string(from) + " - " + std::to_string(to); }

// cid counts from 0: cid 2 of 5 competitions ends in ": COMP. 3 / 5". An unknown state leaves the
// bare name.
std::string Title(const CustomTournamentConfig& t) {
    const std::string name = t.GetNameWithSeasonShort();
    switch (t.data.state) {
    case Announced: return name + ": INFO";
    case Running: return name + ": COMP. " + std::to_string(t.data.cid + 1) + " / " + std::to_string(t.cCount);
    case Finished: return name + ": FINISHED";
    default: return name;
    }
}

// Shows the timer and starts its clock in one step. Where the clock must run unseen, the callers
// set only the seconds and the refresh flag.
void Counting(StateView& view, const CustomTournamentConfig& t, const char* label) {
    view.timerShown = true;
    view.timerLabel = label;
    view.clockSeconds = t.data.nextAction;
    view.refreshes = true;
}

void RunningLines(StateView& view, const CustomTournamentConfig& t) {
    const TCx& d = t.data;
    switch (d.stateInternal) {
    case Competing:
        view.tit = "CURRENT COMPETITION:";
        // The hill needs both its name and its size, as in "HILL: ALPS (HS120)"; while either is
        // empty, the creator's line stays inactive too, but the duration and the clock still show.
        if (!d.hillName.empty() && !d.hillSize.empty()) {
            view.hill = "HILL: " + d.hillName + " (HS" + d.hillSize + ")";
            view.creator = "CREATOR: " + d.hillCreatorName;
            view.creatorOpensUser = true;
        }
        view.duration = "DURATION: " + ClockTick::FormatMinsSimple(t.scDur);
        Counting(view, t, "TIME LEFT:");
        break;
    case OnBreak:
        view.tit = "CURRENT STATE:";
        view.hill = "BREAK: " + std::to_string(t.scBreak) + " MINS";
        Counting(view, t, "TIME LEFT:");
        break;
    case Closed:
        view.status = "CLOSED. OPEN AT: " + t.dayTimeStart + " - " + t.dayTimeEnd + " [UTC]";
        // Unseen, the clock still counts to the opening, so that the panel asks again then.
        view.clockSeconds = d.nextAction;
        view.refreshes = true;
        break;
    default: break;
    }
}

void FinishedLines(StateView& view, const CustomTournamentConfig& t) {
    const TCx& d = t.data;
    view.tit = "WINNER:";
    // A leader id of 8 characters or fewer means that nobody won, and then the line must not open
    // a user's info.
    const bool known = d.leaderUID.size() > 8;
    view.winner = known ? d.leaderName : "NO WINNER";
    view.winnerOpensUser = known;
    // After the end nextAction is below zero: at -30 without a successor the panel goes on asking,
    // at -60 it stops.
    if (d.tidNext == 0 && d.nextAction >= NextAwaitedFrom && d.nextAction <= -1) {
        view.clockSeconds = d.nextAction;
        view.refreshes = true;
    }
}

}  // namespace

StateView ForState(const CustomTournamentConfig& t) {
    StateView view;
    view.title = Title(t);
    switch (t.data.state) {
    case Announced:
        view.status = "STARTS: " + t.startT + " " + t.startD + " [UTC]";
        Counting(view, t, "STARTS IN:");
        break;
    case Running: RunningLines(view, t); break;
    case Finished: FinishedLines(view, t); break;
    default: break;
    }
    return view;
}

std::string JoinQuestion(const CustomTournamentConfig& t) {
    const int fee = t.GetJoinFeeTotal();
    const std::string question = "DO WANT TO JOIN TOURNAMENT " + t.name;
    return fee == 0 ? question + "?" : question + " FOR " + std::to_string(fee) + " COINS?";
}

// The comma goes in only after a level text, so a rating alone starts the line; without
// requirements the text is empty.
std::string RequirementText(const CustomTournamentConfig& t) {
    std::string text;
    if (t.LevelIsRequired()) text = "REQUIRED LEVEL: " + Range(t.rMinLevel, t.rMaxLevel);
    if (t.RatingIsRequired()) {
        if (!text.empty()) text += ", ";
        text += "REQUIRED RATING: " + Range(t.rMinRating, t.rMaxRating);
    }
    return text;
}

std::string Money(int value) { return "<sprite=0> " + std::to_string(value); }

}  // namespace TCInfoTexts

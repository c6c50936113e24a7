/*
 * Counts a time down on a label and formats durations. Start sets up the repeated call to Tick,
 * which rewrites the label each time but takes a second off only on every tenth call, at the
 * default of 10 steps. SetTimer may come before or after Start, since Tick does nothing while
 * seconds is Idle.
 */
#include "ui/widgets/clock_tick.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

void ClockTick::Start() {
    InvokeRepeating("clock", 0, 1.0f / static_cast<float>(steps), [this] { Tick(); });
}

void ClockTick::SetTimer(int _seconds, std::function<void()> _after) {
    seconds = _seconds;
    after = std::move(_after);
    txt.clear();
    // Chosen once from the starting value and not changed as the count runs on. A timer set to 60
    // refreshes every 5 s after its end, one set to -200 every 30 s and one set to -4000 every 300
    // s.
    repeatSeconds = seconds < -hour1 ? 300 : seconds < -min3 ? 30 : 5;
}

void ClockTick::Tick() {
    if (seconds == Idle) return;
    repeats = (repeats + 1) % steps;
    const bool fullSecond = repeats == 0;
    if (seconds >= 0)
        txt = Format(seconds, false);
    else if (seconds >= -5)
        txt = "WAIT";
    else if (seconds >= -15)
        txt = "WAIT...";
    else
        txt = "LATE (?)";
    if (fullSecond) {
        // With an interval of 5 the action runs at -5, -10 and so on; zero itself is left out.
        // "REFRESH" shows for one tick, because the next tick writes the text again.
        if (seconds < 0 && seconds % repeatSeconds == 0) {
            txt = "REFRESH";
            if (after) {
                after();
                Log::Info("CALL REFRESH ACTION: " + std::to_string(seconds) + " :: " + std::to_string(repeatSeconds));
            }
        }
        --seconds;
    }
    if (Text* label = GetGameObject().GetComponentInChildren<Text>()) label->SetText(txt);
}

// 864001 gives "10 days", 90000 gives "1D 1H" and 3725 gives "01:02:05". The alternative form
// differs only below a day: 7201 gives "2H", 7200 gives "120 min" and 180 gives "180".
std::string ClockTick::Format(int seconds, bool alternative) {
    const int days = seconds / day1;
    const int hours = (seconds % day1) / hour1;
    if (seconds > days10) return std::to_string(days) + " days";
    if (seconds >= day1) return std::to_string(days) + "D " + std::to_string(hours) + "H";
    if (!alternative) {
        const std::string mmss = TwoDigits((seconds % hour1) / min1) + ":" + TwoDigits(seconds % min1);
        return (seconds >= hour1 ? TwoDigits(seconds / hour1) : std::string("00")) + ":" + mmss;
    }
    if (seconds > hour2) return std::to_string(seconds / hour1) + "H";
    if (seconds > min3) return std::to_string(seconds / min1) + " min";
    return std::to_string(seconds);
}

// 60 gives "60 MIN", 90 gives "1h 30m" and 1501 gives "1d 1h 1m". Exactly 1440 still counts in
// hours, as 24h.
std::string ClockTick::FormatMinsSimple(int input_mins) {
    if (input_mins <= 60) return std::to_string(input_mins) + " MIN";
    const int days = input_mins / 1440;
    const int rest = input_mins % 1440;
    const int hours = rest / 60;
    const int mins = rest % 60;
    std::string text;
    if (input_mins > 1440) {
        text = std::to_string(days) + "d ";
        if (rest >= 60) text += std::to_string(hours) + "h ";
    } else {
        text = std::to_string(input_mins / 60) + "h ";
    }
    if (mins != 0) text += std::to_string(mins) + "m";
    return text;
}

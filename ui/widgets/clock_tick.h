// Area ui/widgets: notification dots, clocks and timers, and the small widgets screens carry.
// ClockTick: a countdown text that ticks ten times a second and, once its time has run out, keeps
// calling a refresh action at an interval that grows with how late it is. Its static formatters
// give the duration texts of the tournament and match screens.
#pragma once

#include "engine/core/component.h"

#include <climits>
#include <functional>
#include <string>

class ClockTick : public Component {
public:
    static constexpr int days10 = 864000;
    static constexpr int day1 = 86400;
    static constexpr int hour2 = 7200;
    static constexpr int hour1 = 3600;
    static constexpr int min3 = 180;
    static constexpr int min1 = 60;
    static constexpr int Idle = INT_MAX;

    int seconds = Idle;
    std::function<void()> after;
    int repeatSeconds = 5;
    int repeats = 0;
    int steps = 10;
    std::string txt;

    void Start() override;
    void SetTimer(int _seconds, std::function<void()> _after);
    // One tick; the component's repeated timed call runs it every 1 / steps s.
    void Tick();

    static std::string Format(int seconds, bool alternative);
    static std::string FormatMinsSimple(int input_mins);
};

// The dates and clock times of a custom tournament's settings: the start as the creator types it
// (day, month, year and a 24-hour time, UTC), the daily opening hours, and their written forms
// "dd-MM-yyyy" and "HH:mm". Times are seconds since 1970 in UTC, the unit of the server's clock,
// so the server checks an uploaded start against its own time with the same rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct StartDateTime {
    int day = 1, month = 1, year = 1970;
    int hour = 0, minute = 0, second = 0;

    int64_t UtcSeconds() const;
    std::string Date() const;   // "dd-MM-yyyy"
    std::string Clock() const;  // "HH:mm"
};

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;

    int Seconds() const { return (hour * 60 + minute) * 60 + second; }
    std::string Clock() const;  // "HH:mm"
};

// Day, month and year in that order, parted by '-', '.' or '/', then a space and the time of day;
// a calendar date that does not exist is no date.
std::optional<StartDateTime> ParseStartDateTime(std::string_view text);
// "H:mm" or "HH:mm", optionally with ":ss", on a 24-hour clock; spaces around are ignored.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);
int64_t UtcSecondsNow();

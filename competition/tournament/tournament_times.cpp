/*
 * Turns typed dates and times into checked values and back into text. The Take helpers eat the
 * front of one shared string_view, so each call starts where the last one stopped.
 * ParseStartDateTime reads the date this way and hands the rest to TakeTimeOfDay, which
 * ParseTimeOfDay also uses. A failed step gives nullopt, and fields are filled in only once their
 * ranges have been checked.
 */
#include "competition/tournament/tournament_times.h"

#include <chrono>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Reads from `minDigits` to `maxDigits` digits at the front of `text` and moves past them.
std::optional<int> TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
    size_t n = 0;
    // The digit limit, 4 at most in the calls here, keeps the value far from overflowing an int.
    int value = 0;
    while (n < text.size() && n < maxDigits && IsDigit(text[n])) value = value * 10 + (text[n++] - '0');
    // Too few digits leave the view where it was. Digits past the maximum stay in it: "123:" read
    // with a maximum of 2 gives 12 and leaves "3:", so the separator check that follows fails.
    if (n < minDigits) return std::nullopt;
    text.remove_prefix(n);
    return value;
}

bool TakeSeparator(std::string_view& text, std::string_view separators) {
    if (text.empty() || separators.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be within 1 to 12, since it indexes the table.
int DaysInMonth(int month, int year) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// The clock part of both texts; nothing may follow it.
std::optional<TimeOfDay> TakeTimeOfDay(std::string_view text) {
    TimeOfDay time;
    std::optional<int> hour = TakeNumber(text, 1, 2);
    if (!hour || !TakeSeparator(text, ":")) return std::nullopt;
    std::optional<int> minute = TakeNumber(text, 2, 2);
    if (!minute) return std::nullopt;
    // Stays 0 when there is no second ':'. A ':' without two digits after it turns this into
    // nullopt, and the whole text is refused.
    std::optional<int> second = 0;
    if (TakeSeparator(text, ":")) second = TakeNumber(text, 2, 2);
    if (!second || !text.empty() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    time.second = *second;
    return time;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

int64_t StartDateTime::UtcSeconds() const {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
    // Days since 1970 are widened to 64 bits before the multiplication. 2 January 1970 at 01:00:00
    // gives 1 * 86400 + 3600 = 90000.
    return date.time_since_epoch().count() * int64_t{86400} + (hour * 60 + minute) * 60 + second;
}

std::string StartDateTime::Date() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
    return text;
}

std::string StartDateTime::Clock() const { return TwoDigits(hour) + ":" + TwoDigits(minute); }

std::string TimeOfDay::Clock() const { return TwoDigits(hour) + ":" + TwoDigits(minute); }

std::optional<StartDateTime> ParseStartDateTime(std::string_view text) {
    text = Trim(text);
    StartDateTime start;
    std::optional<int> day = TakeNumber(text, 1, 2);
    if (!day || !TakeSeparator(text, "-./")) return std::nullopt;
    std::optional<int> month = TakeNumber(text, 1, 2);
    if (!month || !TakeSeparator(text, "-./")) return std::nullopt;
    std::optional<int> year = TakeNumber(text, 4, 4);
    if (!year || !TakeSeparator(text, " ")) return std::nullopt;
    // The order matters: the month's range is tested before DaysInMonth uses it. 29-02-2023 fails
    // here because that month has 28 days.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*month, *year)) return std::nullopt;
    // One space was taken as the separator; trimming again accepts extra ones before the hour.
    std::optional<TimeOfDay> time = TakeTimeOfDay(Trim(text));
    if (!time) return std::nullopt;
    start.day = *day;
    start.month = *month;
    start.year = *year;
    start.hour = time->hour;
    start.minute = time->minute;
    start.second = time->second;
    return start;
}

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) { return TakeTimeOfDay(Trim(text)); }

int64_t UtcSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
